// The textures the game has loaded, by key: an image file's texture under its path as the
// search paths resolve it (so "a.png" and its full path are one texture), any other texture
// under the key text it was added with. The cache retains its textures; a sprite or frame
// that uses one retains it too, so removing it from the cache never pulls it from under a
// node. Game thread only.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    // The process-wide cache, created on first use.
    static TextureCache* getInstance();

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the image file `path`, decoded on the first request. Null, with a log
    // line naming the file, when it is missing or does not decode (a later request tries
    // again).
    Texture2D* addImage(const std::string& path);
    // The same, but of a PNG, JPEG or WebP file only the header is read now (the size and the
    // premultiplied flag a sprite takes); the pixels are decoded when the texture is first
    // drawn, so a picture that never shows (a long list's rows out of sight under the
    // optimised rendering) is never decoded. A file of another kind, or whose header is
    // refused, is decoded at once as by addImage; one whose pixels then fail to decode draws
    // nothing (log line).
    Texture2D* addImageDecodedWhenDrawn(const std::string& path);
    // A new texture made from `image`, cached under `key` in place of any texture the key
    // held (a sprite that re-renders its picture under one key gets the new picture). Null
    // (log line) for a null or empty image or an empty key.
    Texture2D* addImage(Image* image, const std::string& key);
    // Caches `texture` under `key` (retained), in place of what the key held. False (log
    // line) for a null texture or an empty key.
    bool addTexture(Texture2D* texture, const std::string& key);

    // The texture under the key (or under the file path the key resolves to), or null.
    Texture2D* textureForKey(const std::string& key) const;
    // The first key the texture is cached under, or empty text.
    std::string getKeyForTexture(const Texture2D* texture) const;
    std::size_t getTextureCount() const { return textures_.size(); }

    // Drops every key holding the texture.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    // The resolved path when the key names a file, else the key itself.
    static std::string keyFor(const std::string& key);
    Texture2D* load(const std::string& path, bool decodeWhenDrawn);
    // A new texture (one reference, the caller's) of the file's bytes, decoded when first
    // drawn; null when the file cannot be read or its header is not one readHeader takes.
    static Texture2D* loadUndecoded(const std::string& fullPath);
    void put(const std::string& key, Texture2D* texture);

    std::map<std::string, Texture2D*> textures_;  // each retained
};

}  // namespace engine
