#pragma once
// The start scene: loads the progress record (writing the first save file on
// a fresh install) and creates the objects that live for the whole run.
namespace platform {
class World;
}

void BuildStartScene(platform::World& world);
