#pragma once
// The loading procedure every entry point runs (splash screen, main menu,
// puzzle and lot-management scenes): a fresh record is published and filled
// from the save file, which is written at once on a fresh install.

// `markInitialized` sets GameManager::Instance()->Initialized afterwards; the
// lot-management scene loads without it.
void LoadProgressRecord(bool markInitialized = true);
