#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tasks/task.hpp"

#include <functional>

namespace kelmora {

class Node;
class Texture;

using HeldAssets = std::vector<std::shared_ptr<Asset>>;

/// What a readying of art holds: the assets that it loaded, kept loaded, the readying of their pictures, and the meshes
/// that it placed ahead. Hold it until they are drawn; once it is dropped, what is left undrawn goes by `PictureUse`'s
/// rule, and the meshes at the next frame.
struct ReadiedArt {
    HeldAssets Art;
    ReadiedPictures Pictures;
    ReadiedMeshes Meshes;
};
using Readied = std::shared_ptr<const ReadiedArt>;

/// Loads, on a worker, the pictures, models and templates that these built-in scenes, templates and data assets name,
/// and those of the templates and data that they name in turn, as the asset build listed them beside each; a key of a
/// picture or a model loads that. Templates are parsed, so that their first copy need not. Then readies their pictures
/// (`ReadiedPictures`), and completes once the workers have prepared them, with the uploads still to come. A key that
/// is missing or faulty is passed over: that is for the real load to report.
Task<Readied> ReadyArt(std::vector<std::string> keys);
/// Readies pictures that were loaded otherwise, such as those that come with a question, and holds the art and the
/// placed meshes given along with them. Completes as `ReadyArt` does.
Task<Readied> ReadyPictures(std::vector<std::shared_ptr<Texture>> pictures, HeldAssets along = {},
                            ReadiedMeshes meshes = {});

/// Readies again, for its next showing, what was laid out and shown before: tells the pictures of the graphics at and
/// below `root` the detail at which they draw them (`Graphic::NoteDetailBelow`), then readies the pictures that they
/// hold (`PicturesHeldBy`) and `more`, but for those that `keep` refuses, places their meshes ahead
/// (`Renderer::ReadyMeshesBelow`), and draws their states ahead (`Graphic::DrawAheadBelow`). Completes as `ReadyArt`
/// does. Main thread.
Task<Readied> ReadyDrawnBelow(Node& root, std::vector<std::shared_ptr<Texture>> more = {},
                              const std::function<bool(const std::shared_ptr<Texture>&)>& keep = {});

/// Readies showings that follow one another, such as the rounds of a game, one ahead of the one on screen: the first at
/// once, and each next one as the one before it begins, so that what is readied at a time is what the showing on
/// screen and the one after it draw, not what the whole series does. A showing's readying is dropped as the one after
/// it begins, having been drawn by then. Main thread.
class ReadiedInTurn {
public:
    using Readying = std::function<Task<Readied>()>;

    ReadiedInTurn() = default;
    explicit ReadiedInTurn(std::vector<Readying> showings);

    /// The showing at that index has begun: readies the next one, and drops the readyings of those before it.
    void Begin(size_t index);
    /// The readying of each showing, empty for those not readied yet or any more.
    const std::vector<Task<Readied>>& Readyings() const { return _readied; }

private:
    void Ready(size_t index);

    std::vector<Readying> _showings;
    std::vector<Task<Readied>> _readied;
};

/// The pictures that the components at and below the node hold through their listed fields, those of inactive nodes
/// too: textures, and the textures of sprites, materials and models, also through the data assets that they hold. What
/// a component keeps in a field of no list is not seen.
std::vector<std::shared_ptr<Texture>> PicturesHeldBy(const Node& root);

} // namespace kelmora
