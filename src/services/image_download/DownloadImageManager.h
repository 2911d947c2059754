#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "services/image_download/TexturePacker.h"

namespace corvel {

/// Downloads players' pictures, keeps each in a file for good, and packs them into one atlas. Nothing in the game
/// starts it. Failures go to the engine's log. A user id that is not a plain file name is refused.
class DownloadImageManager : public Singleton<DownloadImageManager> {
public:
    using Path = std::filesystem::path;

    /// With the user id.
    static inline Signal<const std::string&> OnImageLoaded;
    static inline Signal<> OnAtlasUpdated;

    TexturePacker texturePacker{atlasSide, atlasSide};

    static Path GetPathImages();

    /// The packed picture, or else the anonymous one.
    SpritePtr GetImage(const std::string& userID) const;
    /// Raises `OnImageLoaded` once `GetImage` has the picture, which may be at once. A failure raises nothing.
    void GetImageAsync(const std::string& userID, const std::string& photoURL);

    /// As `GetImage`, but a missing picture is fetched. `OnAtlasUpdated` follows when all such fetches have ended.
    SpritePtr GetAtlasImageAsync(const std::string& userID, const std::string& photoURL);
    /// Packs what has been asked for, unless that is about to happen anyway.
    void LoadAtlasImages();

    /// Neither keeps nor packs it. Answers null for an empty address and for bytes that are no picture; a request that
    /// fails is not answered.
    void GetImageWithoutSave(const std::string& photoURL, std::function<void(SpritePtr)> callbackCompleted);

    static void SaveImage(const Path& path, std::string_view bytes);
    static std::optional<Bitmap> GetTexture2DFromBytes(std::string_view bytes) { return Bitmap::Decode(bytes); }
    static SpritePtr GetSpriteFromBytes(std::string_view bytes) { return Sprite::FromBytes(bytes); }
    static SpritePtr GetSpriteFromTexture(Bitmap texture) { return Sprite::FromBitmap(std::move(texture)); }

private:
    static constexpr int atlasSide = 2048;

    void LoadImage(const std::string& userID, const Path& path, const std::string& photoURL);
    void LoadAtlasImage(const std::string& userID, const Path& path, const std::string& photoURL);
    /// Both say whether the picture is now waiting to be packed.
    bool AddFromFile(const std::string& userID, const Path& path);
    bool AddDownloaded(const std::string& userID, const Path& path, std::string_view bytes);

    /// `use` gets the bytes if they come.
    static Task Fetch(std::string address, std::function<void(std::string_view)> use);
    void DownloadImage(const std::string& userID, const std::string& photoURL, const Path& path);
    void DownloadAtlasImage(const std::string& userID, const std::string& photoURL, const Path& path);
    Task PackWhenDownloaded();

    void SendImageNotification(const std::string& userID);
    void PackTextureAndSendAction();

    std::vector<TaskHandle> atlasDownloads;
    TaskHandle waitTask;
    /// Something has been asked for the atlas since it was last packed.
    bool atlasLoadsQueued = false;
};

}  // namespace corvel
