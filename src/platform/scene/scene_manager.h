#pragma once

#include <optional>

#include "platform/scene/scene.h"

namespace qh {

/// Knows the scenes by name, whatever its letter case, and swaps one for another between frames.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// A name defined before gets the new builder.
    void define(std::string name, Builder builder);
    std::vector<std::string> names() const;
    /// Runs after the builder of every scene, for what each scene needs whoever built it.
    void finishEach(Builder finish) { finish_ = std::move(finish); }

    /// Takes effect at the end of the frame. An unknown name is logged and changes nothing.
    bool load(std::string_view name);
    void reload() { load(activeName_); }

    Scene& active() { return scene_; }
    const std::string& activeName() const { return activeName_; }

    /// Carries out a load that was asked for, and tells whether there was one.
    bool swapIfAsked();

private:
    struct Definition {
        std::string name;
        Builder builder;
    };

    std::vector<Definition> definitions_;
    std::optional<Definition> next_;
    Builder finish_;
    std::string activeName_;
    Scene scene_;
};

}  // namespace qh
