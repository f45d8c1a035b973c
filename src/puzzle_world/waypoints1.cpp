/*
 * Walks a pedestrian like Waypoints, but measures arrival from player when that is set, and
 * divides the x scale by 2.4: 1.2 gives a half-width of 0.5.
 */
#include "puzzle_world/waypoints1.h"

#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/walker_step.h"

void Waypoints1::Awake() {
  anim = GetComponent<platform::Animator>();
}

void Waypoints1::OnEnable() {
  if (anim) anim->SetBool(puzzle_tags::kMove, true);
}

void Waypoints1::OnDisable() {
  if (anim) anim->SetBool(puzzle_tags::kMove, false);
}

void Waypoints1::Start() {
  walker::ComputeBoxSize(*this, 2.4f);
}

void Waypoints1::Update() {
  walker::Step(*this, player ? player->transform().position() : transform().position());
}
