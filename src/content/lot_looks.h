#pragma once
// Registers the lot-management mode's looks (lot_look_names.h).
namespace platform {
class MeshLibrary;
}

namespace content {

void RegisterLotLooks(platform::MeshLibrary& library);

}  // namespace content
