/*
 * Keeps one reference per key to each cached texture and finds textures by exact key first, then
 * by the path the key resolves to. Loading a file resolves its name, makes a texture either
 * decoded at once or from the undecoded bytes, and stores it through put, as the other adding
 * methods do. Returned pointers are borrowed: a caller that keeps one past a removal or
 * replacement must retain it. Failures store nothing, so the next request starts afresh.
 */
#include "engine/render/texturecache.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/image.h"
#include "engine/render/texture2d.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures may be released by nodes that outlive static destruction.
    static TextureCache* instance = new TextureCache;
    return instance;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

// A name that resolves to no file is kept as plain text, which lets textures made in memory be
// cached under made-up keys.
std::string TextureCache::keyFor(const std::string& key) {
    // An absolute path resolves to itself or to nothing, and either way keys as itself: the
    // file system need not be asked.
    if (FileUtils::isAbsolutePath(key)) return key;
    std::string path = FileUtils::getInstance()->fullPathForFilename(key);
    return path.empty() ? key : path;
}

void TextureCache::put(const std::string& key, Texture2D* texture) {
    // Retained before the old entry is released: if the key already holds this same texture with a
    // count of 1, the count goes 1, 2, 1 instead of reaching 0 and destroying it.
    texture->retain();
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        found->second->release();
        found->second = texture;
    } else {
        textures_.emplace(key, texture);
    }
}

Texture2D* TextureCache::addImage(const std::string& path) {
    return load(path, false);
}

Texture2D* TextureCache::addImageDecodedWhenDrawn(const std::string& path) {
    return load(path, true);
}

Texture2D* TextureCache::load(const std::string& path, bool decodeWhenDrawn) {
    if (path.empty()) {
        log("[TextureCache::addImage] refused an empty path");
        return nullptr;
    }
    // A hit on the text as given saves the file system lookup. It also finds a texture cached
    // under a key that names no file.
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    // The name is resolved once, for the key and for the file to read.
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("[TextureCache::addImage] %s: no such file in the search paths", path.c_str());
        return nullptr;
    }
    // A relative name misses above even when its file is loaded, because files are stored under
    // the full path; this second look keeps one texture per file.
    found = textures_.find(fullPath);
    if (found != textures_.end()) return found->second;
    // Null from loadUndecoded is not yet an error: the full decoding below then gets its try, and
    // only its failure is reported.
    Texture2D* texture = decodeWhenDrawn ? loadUndecoded(fullPath) : nullptr;
    if (!texture) {
        auto* image = new Image;
        if (image->initWithImageFile(fullPath)) {
            texture = new Texture2D;
            if (!texture->initWithImage(image)) {
                texture->release();
                texture = nullptr;
            }
        }
        image->release();
    }
    if (!texture) {
        log("[TextureCache::addImage] %s: no texture", path.c_str());
        return nullptr;
    }
    texture->setFilePath(fullPath);
    // The new texture has a count of 1, put makes it 2, and the release below leaves the cache's
    // one.
    put(fullPath, texture);
    // The cache's reference keeps it.
    texture->release();
    return texture;
}

Texture2D* TextureCache::loadUndecoded(const std::string& fullPath) {
    std::vector<uint8_t> bytes;
    Image::Header header;
    if (!FileUtils::getInstance()->getFileData(fullPath, bytes) ||
        !Image::readHeader(bytes.data(), bytes.size(), header)) {
        return nullptr;
    }
    auto* texture = new Texture2D;
    // The bytes are moved, not copied, so the texture holds the only copy of the file until it is
    // drawn.
    if (!texture->initWithEncodedImage(std::move(bytes), header, fullPath)) {
        texture->release();
        return nullptr;
    }
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || key.empty()) {
        log("[TextureCache::addImage] refused %s image under key \"%s\"", image ? "an" : "a null",
            key.c_str());
        return nullptr;
    }
    // The texture is built before the key is touched, so when the image is refused the key keeps
    // what it held.
    auto* texture = new Texture2D;
    if (!texture->initWithImage(image)) {
        log("[TextureCache::addImage] no texture for key \"%s\"", key.c_str());
        texture->release();
        return nullptr;
    }
    put(keyFor(key), texture);
    texture->release();
    return texture;
}

bool TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) {
        log("[TextureCache::addTexture] refused %s texture under key \"%s\"",
            texture ? "a" : "a null", key.c_str());
        return false;
    }
    put(keyFor(key), texture);
    return true;
}

// Looks up only and never loads. The exact text goes first, so a key stored as plain text is still
// found if a file of that name turns up in the search paths later.
Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    found = textures_.find(keyFor(key));
    return found != textures_.end() ? found->second : nullptr;
}

// Scans the whole map; of several keys, the one lowest in string order is returned.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& entry : textures_) {
        if (entry.second == texture) return entry.first;
    }
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The scan goes on after a match because one texture may sit under several keys, each with its
    // own reference. The pointer is only compared, so it does not matter that a release may have
    // destroyed the object.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Drops this one key; the same texture under another key stays cached.
void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) found = textures_.find(keyFor(key));
    if (found == textures_.end()) return;
    found->second->release();
    textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    // A texture cached under two keys has a count of two from the cache alone.
    std::map<const Texture2D*, unsigned int> held;
    for (const auto& entry : textures_) ++held[entry.second];
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture2D* texture = it->second;
        unsigned int& references = held[texture];
        // Under two keys with no other holder, count and held are both 2: the first entry goes,
        // both fall to 1, and the second goes too. With a sprite holding it as well, 3 exceeds 2
        // and both entries stay.
        if (texture->getReferenceCount() <= references) {
            it = textures_.erase(it);
            --references;
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The member map is already empty while the releases run, so code called from a texture's
    // destruction finds no entry that is about to go.
    textures.swap(textures_);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
