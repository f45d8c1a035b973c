/*
 * Compares the image with the record on each late update, so no other code has to announce a pack
 * change.
 */
#include "frontend/current_pack_picture.h"

#include "platform/world.h"
#include "progress/save_data.h"

void CurrentPackPicture::LateUpdate() {
  const SaveData* save = SaveData::Instance(world());
  // The fallback below reads picture 0, so an empty list must stop here.
  if (!image || !save || pictures.empty()) return;
  const int pack = save->currentVehiclePack;
  const bool known = pack >= 0 && static_cast<size_t>(pack) < pictures.size();
  const std::string& picture = pictures[known ? static_cast<size_t>(pack) : 0];
  if (image->sprite != picture) image->sprite = picture;
}
