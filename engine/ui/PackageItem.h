#pragma once
// PackageItem: an image of a UI package: its resource path, nine-slice
// borders and, once first asked for, its decoded texture (shared with every
// other item of the same file, Resources::Image). Objects hold items by shared
// pointer, so removing a package never pulls a picture from under them.

#include <memory>
#include <string>

namespace engine {

class ImageFile;
class Resources;
class Texture;

class PackageItem {
public:
    PackageItem(std::string packageName, std::string name, std::string file, Resources& resources);
    ~PackageItem();
    PackageItem(const PackageItem&) = delete;
    PackageItem& operator=(const PackageItem&) = delete;

    const std::string& PackageName() const { return m_packageName; }
    const std::string& Name() const { return m_name; }
    const std::string& File() const { return m_file; }
    // "ui://Package/name"
    std::string URL() const;

    void SetNine(int left, int top, int right, int bottom);
    bool HasNine() const { return m_hasNine; }
    const int* Nine() const { return m_nine; }

    // Decodes the image on first use; null (logged once) when it cannot.
    Texture* GetTexture();
    // Starts decoding the image on the resources' workers (if any), for an
    // object that will be drawn soon; GetTexture then takes the result.
    void PrefetchTexture();
    // Frees the decoded image (of every item of the same file) until it is
    // next asked for: for images a game needs only for a while.
    void UnloadTexture();
    bool TextureLoaded() const;
    // Decoding on a worker, not yet taken by GetTexture.
    bool TextureDecoding() const;

private:
    std::string m_packageName;
    std::string m_name;
    std::string m_file;
    std::shared_ptr<ImageFile> m_image;
    int m_nine[4] = { 0, 0, 0, 0 };
    bool m_hasNine = false;
    bool m_loadTried = false;
};

} // namespace engine
