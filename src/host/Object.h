// Scene objects and what they may carry: components, a sprite, a text label, a slider, 2D colliders,
// an audio source and a camera. Objects belong to the scene; game code holds ObjectRef handles to
// them and raw pointers only within one step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/Math.h"
#include "host/Ref.h"

namespace engine {
class World;
}

namespace host {

class Component;

// How a sprite looks: a shape with a fill, an outline and an optional label, or an image file.
struct Look {
    enum class Shape { None, Rect, Ellipse, Polygon, Image };
    Shape shape = Shape::None;
    Vec2 size{100, 100};       // world units at scale 1, centred on the object
    std::vector<Vec2> points;  // Polygon: local points
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 6;
    std::string label;  // drawn centred; empty for none
    Color labelColor{0, 0, 0, 1};
    float labelSize = 48;
    std::string image;  // Image: path under content/
};

struct Sprite {
    Color tint{1, 1, 1, 1};
    int sortingOrder = 0;
    Look look;
};

struct TextLabel {
    enum class Align { Left, Center, Right };
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 60;
    Vec2 box{1600, 200};  // wrapping box in world units, centred on the object
    Align align = Align::Center;
    int sortingOrder = 100;
};

// A slider's value change calls `operation(value)` on the component `component` of `target`.
struct Slider {
    float value = 0, min = 0, max = 1;
    ObjectRef target;
    std::string component;
    std::string operation;
    Vec2 size{800, 60};
};

struct Collider {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // Polygon, local units
    Vec2 offset;               // Circle centre, local units
    float radius = 50;         // Circle, local units (scaled by the larger of x and y world scale)
    bool enabled = true;
};

struct AudioClip {
    std::string id;
    float length = 0;  // seconds
    explicit operator bool() const { return !id.empty(); }
};

struct AudioSource {
    AudioClip clip;
    int group = -1;  // mixer group index, -1: master
    bool loop = false;
    bool playing = false;
    double startTime = 0;  // host time when Play was called
    float volume = 1;
    std::uint64_t playId = 0;  // changes on every Play, so an output can restart the clip
    ObjectRef owner;           // the object that carries this source
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const;
};

struct Camera {
    bool main = false;
    Rect viewport;
    float viewHeight = 2160;  // world units shown from bottom to top; width follows at 16:9
};

class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const;  // names from the root, joined by '/'
    ObjectRef Ref() const { return ObjectRef::FromSlot(slot_, generation_); }

    // Active self is the object's own flag; active in hierarchy also needs every ancestor active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    // Re-parenting keeps the world position, rotation and scale unless keepWorld is false.
    void SetParent(Object* parent, bool keepWorld = true);
    const std::vector<Object*>& Children() const { return children_; }
    Object* Child(std::string_view name) const;  // direct child by name
    Object* FindPath(std::string_view path);     // descendant by '/'-joined names

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 Position();  // world
    void SetPosition(Vec3 world);

    // Euler angles as written are kept; reading normalises each into [0, 360).
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat q);
    Quat Rotation();     // world
    Vec3 EulerAngles();  // world, each in [0, 360)
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 worldDegrees) { SetRotation(Quat::FromEuler(worldDegrees)); }
    void RotateZ(float degrees);  // turn about the object's own z axis

    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 LossyScale();

    Vec3 TransformPoint(Vec3 local);         // local point -> world
    Vec3 InverseTransformPoint(Vec3 world);  // world point -> local

    // Components in their order on the object.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* Add() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    Component* FindComponent(std::string_view typeName) const;

    // Optional parts. The accessors return null when the part is missing.
    Sprite* GetSprite() { return sprite_ ? &*sprite_ : nullptr; }
    Sprite& AddSprite();
    TextLabel* GetText() { return text_ ? &*text_ : nullptr; }
    TextLabel& AddText();
    Slider* GetSlider() { return slider_ ? &*slider_ : nullptr; }
    Slider& AddSlider();
    // Sets the slider's value (clamped to its range); a change calls the bound operation.
    void SetSliderValue(float value);
    // Mutable access tells the hit test that the shapes may have changed.
    std::vector<Collider>& Colliders();
    const std::vector<Collider>& Colliders() const { return colliders_; }
    Collider& AddCollider(Collider c);
    AudioSource* GetAudio() { return audio_ ? &*audio_ : nullptr; }
    AudioSource& AddAudio();
    Camera* GetCamera() { return camera_ ? &*camera_ : nullptr; }
    Camera& AddCamera();

    // Conveniences for what the game does most. Each logs once and changes nothing when the
    // part it touches is missing.
    void SetColliderEnabled(bool enabled);  // every collider of the object
    bool ColliderEnabled() const;           // true when any collider is enabled
    void SetTint(Color c);
    Color Tint() const;
    void SetText(std::string text);

    void KeepAcrossReload() { keepAcrossReload_ = true; }
    bool KeptAcrossReload() const { return keepAcrossReload_; }
    bool Destroyed() const { return destroyed_; }

    // Authored JSON this object was loaded from, if any (used by copies and dumps).
    std::uint64_t SceneOrder() const { return sceneOrder_; }

private:
    friend class engine::World;
    Object() = default;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepAcrossReload_ = false;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::uint32_t slot_ = 0, generation_ = 0;
    std::uint64_t sceneOrder_ = 0;

    Vec3 localPosition_;
    Vec3 localEuler_;  // as written
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};

    // World transform cache: column-major 3x4 affine matrix.
    bool worldDirty_ = true;
    bool colliderQueued_ = false;  // waiting for the hit test to refresh its bounds
    std::uint32_t hitFirst_ = 0;   // index of its first entry in the hit test's table
    std::uint32_t worldVersion_ = 1;
    float world_[12] = {};
    Quat worldRotation_;
    void MarkDirty();
    void UpdateWorld();

    std::vector<std::unique_ptr<Component>> components_;
    std::optional<Sprite> sprite_;
    std::optional<TextLabel> text_;
    std::optional<Slider> slider_;
    std::vector<Collider> colliders_;
    std::optional<AudioSource> audio_;
    std::optional<Camera> camera_;

public:
    // Engine access to the world matrix (3 columns of x, y, z then the translation).
    const float* WorldMatrix() {
        UpdateWorld();
        return world_;
    }
    std::uint32_t WorldVersion() {
        UpdateWorld();
        return worldVersion_;
    }
};

}  // namespace host
