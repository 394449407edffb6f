#pragma once

#include "engine/assets/asset.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class Node;
class Texture;

using HeldAssets = std::vector<std::shared_ptr<Asset>>;

/// Loads, on a worker, the pictures, models and templates that these built-in scenes, templates and data assets name,
/// and those of the templates and data that they name in turn. They stay loaded while the result is held, and the
/// pictures stay decoded, premultiplied and with their mipmaps until they are drawn or shelved. A key that is missing
/// or faulty is passed over: that is for the real load to report.
Task<HeldAssets> PreloadArt(std::vector<std::string> keys);

/// As `PreloadArt`, and does ahead what the first drawing of their pictures costs: the worker premultiplies them and
/// makes their mipmaps, and the renderer uploads them in slices before the coming frames.
Task<HeldAssets> PrepareArt(std::vector<std::string> keys);
/// Does the same for pictures that were loaded otherwise, such as those that come with a question. Completes once the
/// worker is done, with the uploads still to come; the caller holds the pictures until they are drawn.
Task<> PreparePictures(std::vector<std::shared_ptr<Texture>> pictures);

/// The pictures that the components at and below the node hold through their listed fields, those of inactive nodes
/// too: textures, and the textures of sprites, materials and models, also through the data assets that they hold. What
/// a component keeps in a field of no list is not seen.
std::vector<std::shared_ptr<Texture>> PicturesHeldBy(const Node& root);

/// Unloads these pictures that long after, at the end of a frame, unless something shown draws them by then: for
/// pictures that something has stopped showing, which may wait long to be shown again. `PreparePictures` readies them
/// again ahead of their next showing, which keeps them from this until they are drawn; else that showing decodes and
/// uploads them on the main thread. The delay leaves time for what follows to take up the same pictures. A readying
/// before `spentBefore` was for the showing that is over, and keeps nothing (`Texture::Unload`).
void UnloadUndrawn(std::vector<std::shared_ptr<Texture>> pictures, double afterSeconds = 5,
                   double spentBefore = -std::numeric_limits<double>::infinity());

/// Holds the art until the next frame has been drawn, and then turns those of its pictures that it did not draw back
/// to their encoded form: for art that was loaded for a scene which is about to show, whose hidden parts may wait long.
void ShelveUndrawn(HeldAssets art);

} // namespace kelmora
