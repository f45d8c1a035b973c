/*
 * Walks a pedestrian with arrival measured from its own position; the look-ahead box is sized once
 * in Start, half the scale to each side.
 */
#include "puzzle_world/waypoints.h"

#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/walker_step.h"

void Waypoints::Awake() {
  anim = GetComponent<platform::Animator>();
}

void Waypoints::OnEnable() {
  if (anim) anim->SetBool(puzzle_tags::kMove, true);
}

void Waypoints::OnDisable() {
  if (anim) anim->SetBool(puzzle_tags::kMove, false);
}

void Waypoints::Start() {
  walker::ComputeBoxSize(*this, 2.0f);
}

void Waypoints::Update() {
  walker::Step(*this, transform().position());
}
