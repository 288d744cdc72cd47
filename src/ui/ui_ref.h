#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/ui_object.h"

/// A screen's handle to one of its objects, got from `VLUiScene::ui`. When the object is missing or gone every
/// operation does nothing, so none needs a test before it. It may be kept, and passes for a `VLUiObject*`.
///
///     ui("name_price").show().amount(price);
///     row["name_button"].onTap([this, id] { buy(id); });
class UiRef {
public:
    UiRef(VLUiObject* object = nullptr) : object_(object) {}

    VLUiObject* get() const { return object_.get(); }
    operator VLUiObject*() const { return get(); }

    /// The nearest object of that name below this one; "a/b" is the b below the a. A miss is reported.
    UiRef operator[](std::string_view path) const;
    /// The same without the report, for an object that need not exist.
    UiRef find(std::string_view path) const;

    UiRef show(bool visible = true) const;
    UiRef hide() const { return show(false); }
    bool isVisible() const;

    UiRef text(const std::string& text) const;
    /// The text of a key of the text table.
    UiRef textKey(const std::string& key) const;
    /// 1234.
    UiRef number(std::int64_t number) const;
    /// 1,234.
    UiRef amount(std::int64_t amount) const;
    /// Of a plain text's letters.
    UiRef textColor(engine::Color3B color) const;

    /// By its name without the extension.
    UiRef picture(const std::string& name) const;
    /// Tints the object and everything below it.
    UiRef color(engine::Color3B color) const;
    UiRef opacity(std::uint8_t opacity) const;
    UiRef scale(float scale) const;
    UiRef position(engine::Vec2 position) const;
    /// Fills a bar from 0 to 1, at once.
    UiRef gauge(float rate) const;
    /// Plays an animation of a skeleton.
    UiRef animate(const std::string& animation, bool loop) const;

    /// Replaces the command. It runs only while its scene lives, so it may capture that scene's `this`.
    UiRef onTap(std::function<void()> command) const;
    UiRef clearTap() const;

private:
    template <class Change>
    UiRef apply(Change change) const;

    engine::Weak<VLUiObject> object_;
};
