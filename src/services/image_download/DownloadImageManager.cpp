/*
 * Gets pictures by user id from the atlas, the cache folder or the network, in that order. A
 * single request packs and raises `OnImageLoaded` as soon as its picture is there. Atlas requests
 * gather instead: each adds its picture or starts a download, and restarts one waiting task that
 * packs them together and raises `OnAtlasUpdated`. Cached and downloaded bytes must both decode
 * before they reach `texturePacker`, and `GetImage` shows a picture only after a packing.
 */
#include "services/image_download/DownloadImageManager.h"

#include <algorithm>
#include <utility>

#include "core/image_dictionary/ImageDictionary.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpGet.h"
#include "platform/Log.h"

namespace corvel {
namespace {

using Path = DownloadImageManager::Path;

constexpr int padding = 1;

void WarnOf(const std::string& failure, const Path& path, const std::string& reason) {
    // Only this copy for the log gets backslashes; the path itself is unchanged.
    std::string shown = path.string();
    std::ranges::replace(shown, '/', '\\');
    Log::Warning(failure + shown);
    Log::Warning("Error: " + reason);
}

/// None for an id that would lead anywhere but to a file of the cache folder.
std::optional<Path> CacheFileOf(const std::string& userID) {
    const bool breaksPath = std::ranges::any_of(userID, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
    // An empty id or "." would name the folder itself and ".." its parent, while a separator would
    // add a level to the path.
    if (userID.empty() || userID == "." || userID == ".." || breaksPath) {
        Log::Warning("Error: '" + userID + "' is not a user id");
        return std::nullopt;
    }
    return DownloadImageManager::GetPathImages() / userID;
}

/// Makes the cache folder on the way, if there is none.
bool IsCached(const Path& path) {
    std::error_code ignored;
    // `create_directories` returns true only if it made a folder, so the warning appears just
    // then. The error code keeps a failure from throwing.
    if (std::filesystem::create_directories(path.parent_path(), ignored)) Log::Warning("Directory does not exist");
    if (Files::Exists(path)) return true;
    Log::Debug("File does not exist. Try to download");
    return false;
}

}  // namespace

Path DownloadImageManager::GetPathImages() {
    return Folders::Data() / "images";
}

SpritePtr DownloadImageManager::GetImage(const std::string& userID) const {
    const SpritePtr packed = texturePacker.GetImage(userID);
    return packed ? packed : ImageDictionary::GetImage("anonimo64");
}

void DownloadImageManager::GetImageAsync(const std::string& userID, const std::string& photoURL) {
    if (TexturePacker::spritesData.contains(userID)) return OnImageLoaded.Raise(userID);
    if (const auto path = CacheFileOf(userID)) LoadImage(userID, *path, photoURL);
}

SpritePtr DownloadImageManager::GetAtlasImageAsync(const std::string& userID, const std::string& photoURL) {
    if (!TexturePacker::spritesData.contains(userID)) {
        if (const auto path = CacheFileOf(userID)) LoadAtlasImage(userID, *path, photoURL);
    }
    return GetImage(userID);
}

void DownloadImageManager::LoadAtlasImages() {
    // The flag is cleared in either case; with a waiting task present, the packing is left to that
    // task.
    if (std::exchange(atlasLoadsQueued, false) && !waitTask) PackTextureAndSendAction();
}

void DownloadImageManager::GetImageWithoutSave(const std::string& photoURL,
                                               std::function<void(SpritePtr)> callbackCompleted) {
    if (photoURL.empty()) return Call(callbackCompleted, nullptr);
    Start(Fetch(photoURL, [done = std::move(callbackCompleted)](std::string_view bytes) {
        std::optional<Bitmap> texture = GetTexture2DFromBytes(bytes);
        Call(done, texture ? GetSpriteFromTexture(std::move(*texture)) : nullptr);
    }));
}

void DownloadImageManager::SaveImage(const Path& path, std::string_view bytes) {
    try {
        Files::MakeFolder(path.parent_path());
        Files::Replace(path, bytes);
    } catch (const FileError& error) {
        WarnOf("Failed To Save Data to: ", path, error.what());
    }
}

void DownloadImageManager::LoadImage(const std::string& userID, const Path& path, const std::string& photoURL) {
    if (!IsCached(path)) return DownloadImage(userID, photoURL, path);
    if (AddFromFile(userID, path)) SendImageNotification(userID);
}

void DownloadImageManager::LoadAtlasImage(const std::string& userID, const Path& path, const std::string& photoURL) {
    atlasLoadsQueued = true;
    if (IsCached(path)) {
        AddFromFile(userID, path);
    } else {
        DownloadAtlasImage(userID, photoURL, path);
    }
    // Restarting the wait makes a run of requests end in one packing. Downloads already under way
    // stay in `atlasDownloads`, so the new task waits for them too.
    waitTask.Stop();
    waitTask = Start(PackWhenDownloaded());
}

bool DownloadImageManager::AddFromFile(const std::string& userID, const Path& path) {
    try {
        std::optional<Bitmap> texture = GetTexture2DFromBytes(Files::Read(path));
        // Thrown here so that a file that cannot be decoded ends like one that cannot be read:
        // logged, and answered with false.
        if (!texture) throw FileError("the file is not a picture");
        texturePacker.AddTexture(userID, std::move(*texture));
        return true;
    } catch (const FileError& error) {
        WarnOf("Failed To Load Data from: ", path, error.what());
        return false;
    }
}

bool DownloadImageManager::AddDownloaded(const std::string& userID, const Path& path, std::string_view bytes) {
    std::optional<Bitmap> texture = GetTexture2DFromBytes(bytes);
    // A cached file is never fetched again, so only a picture may become one.
    if (!texture) {
        Log::Warning("Error: the download is not a picture");
        return false;
    }
    // `SaveImage` catches and logs a `FileError`, so a picture that could not be stored is still
    // packed for this run.
    SaveImage(path, bytes);
    texturePacker.AddTexture(userID, std::move(*texture));
    return true;
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle across the wait.
Task DownloadImageManager::Fetch(std::string address, std::function<void(std::string_view)> use) {
    const HttpGet request(std::move(address));
    co_await Until([&request] { return request.IsDone(); });
    const HttpResponse& response = request.Response();
    if (response.Succeeded()) {
        use(response.body);
    } else {
        // A failure is only logged and the task still ends, so a failed download does not hold up
        // the atlas.
        Log::Warning("Error: " + (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    }
}

void DownloadImageManager::DownloadImage(const std::string& userID, const std::string& photoURL, const Path& path) {
    Start(Fetch(photoURL, [this, userID, path](std::string_view bytes) {
        if (AddDownloaded(userID, path, bytes)) SendImageNotification(userID);
    }));
}

void DownloadImageManager::DownloadAtlasImage(const std::string& userID, const std::string& photoURL,
                                              const Path& path) {
    atlasDownloads.push_back(
        Start(Fetch(photoURL, [this, userID, path](std::string_view bytes) { AddDownloaded(userID, path, bytes); })));
}

Task DownloadImageManager::PackWhenDownloaded() {
    co_await Until([this] { return std::ranges::none_of(atlasDownloads, &TaskHandle::IsRunning); });
    // An atlas request made before the next frame stops this task and starts a new wait, so it
    // joins the same packing.
    co_await NextFrame();
    atlasDownloads.clear();
    atlasLoadsQueued = false;
    PackTextureAndSendAction();
}

void DownloadImageManager::SendImageNotification(const std::string& userID) {
    // Packing comes first because listeners may call `GetImage` right away. It takes in everything
    // added so far, pictures for the atlas included.
    texturePacker.PackTextures(padding, atlasSide);
    OnImageLoaded.Raise(userID);
}

void DownloadImageManager::PackTextureAndSendAction() {
    texturePacker.PackTextures(padding, atlasSide);
    OnAtlasUpdated.Raise();
}

}  // namespace corvel
