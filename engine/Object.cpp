// Scene objects: hierarchy, activity and transforms. World matrices are cached and rebuilt on
// demand; a change marks the object and its subtree dirty.
#include "host/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "host/Component.h"

namespace host {

namespace {
engine::World& W() {
    return engine::World::Current();
}

// Fills a 3x4 matrix column by column: m[0..2], m[3..5] and m[6..8] are the rotated axes, each
// stretched by its own scale, and m[9..11] is the translation. Apply, ApplyInverse and UpdateWorld
// all index by this layout.
void MatrixFrom(const Quat& q, Vec3 s, Vec3 t, float* m) {
    Vec3 cx = q.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = q.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = q.Rotate({0, 0, 1}) * s.z;
    m[0] = cx.x, m[1] = cx.y, m[2] = cx.z;
    m[3] = cy.x, m[4] = cy.y, m[5] = cy.z;
    m[6] = cz.x, m[7] = cz.y, m[8] = cz.z;
    m[9] = t.x, m[10] = t.y, m[11] = t.z;
}

Vec3 Apply(const float* m, Vec3 p) {
    return {m[0] * p.x + m[3] * p.y + m[6] * p.z + m[9], m[1] * p.x + m[4] * p.y + m[7] * p.z + m[10],
            m[2] * p.x + m[5] * p.y + m[8] * p.z + m[11]};
}

// Inverse of an affine 3x4 matrix applied to a point.
Vec3 ApplyInverse(const float* m, Vec3 p) {
    // Divides the adjugate by the determinant, in double. With scale 2 on every axis and
    // translation x 10, the point x 14 becomes (4 * 4) / 8 = 2.
    double a = m[0], b = m[3], c = m[6], d = m[1], e = m[4], f = m[7], g = m[2], h = m[5], i = m[8];
    double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A zero scale on an axis flattens the matrix, so no inverse exists; the caller gets a default
    // Vec3 instead of a division by zero.
    if (det == 0) return {};
    double x = p.x - m[9], y = p.y - m[10], z = p.z - m[11];
    double ix = ((e * i - f * h) * x + (c * h - b * i) * y + (b * f - c * e) * z) / det;
    double iy = ((f * g - d * i) * x + (a * i - c * g) * y + (c * d - a * f) * z) / det;
    double iz = ((d * h - e * g) * x + (b * g - a * h) * y + (a * e - b * d) * z) / det;
    return {static_cast<float>(ix), static_cast<float>(iy), static_cast<float>(iz)};
}
}  // namespace

Object::~Object() = default;

std::string Object::Path() const {
    std::string p = name_;
    for (Object* o = parent_; o; o = o->parent_) {
        p.insert(0, 1, '/');
        p.insert(0, o->name_);
    }
    return p;
}

// With an inactive parent only the object's own flag changes, since its effective state stays
// inactive either way. The world is told only when the parent is active.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (!parentActive) return;
    W().ActivityChanged(*this, active);
}

Object* Object::Child(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Walks one child per part, so "a/b" is Child("a") and then its Child("b"). An empty path gives
// the object itself, a missing part ends the walk with null, and among children of the same name
// the first is taken.
Object* Object::FindPath(std::string_view path) {
    Object* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        cur = cur->Child(part);
    }
    return cur;
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    Vec3 wp;
    Quat wr;
    Vec3 ws;
    // The world pose has to be read before relinking, because afterwards the same local values are
    // measured against the new parent.
    if (keepWorld) {
        wp = Position();
        wr = Rotation();
        ws = LossyScale();
    }
    bool wasActive = activeInHierarchy_;
    auto& roots = const_cast<std::vector<Object*>&>(W().Roots());
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        roots.push_back(this);
    MarkDirty();
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // gives local 3. On an axis where the parent's scale is 0 the world scale is kept as it
        // is.
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        SetLocalScale(
            {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    bool nowActive = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (nowActive != wasActive) W().ActivityChanged(*this, nowActive);
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

Vec3 Object::Position() {
    UpdateWorld();
    return {world_[9], world_[10], world_[11]};
}

void Object::SetPosition(Vec3 world) {
    if (parent_)
        localPosition_ = parent_->InverseTransformPoint(world);
    else
        localPosition_ = world;
    MarkDirty();
}

Vec3 Object::LocalEulerAngles() const {
    return {NormalizeAngle(localEuler_.x), NormalizeAngle(localEuler_.y), NormalizeAngle(localEuler_.z)};
}

// Keeps the angles as given beside the quaternion, so LocalEulerAngles need not derive them back
// from the rotation. SetLocalRotation does the reverse; the two fields must change together.
void Object::SetLocalEulerAngles(Vec3 d) {
    localEuler_ = d;
    localRotation_ = Quat::FromEuler(d);
    MarkDirty();
}

Quat Object::LocalRotation() const {
    return localRotation_;
}

void Object::SetLocalRotation(Quat q) {
    localRotation_ = q;
    localEuler_ = q.ToEuler();
    MarkDirty();
}

Quat Object::Rotation() {
    UpdateWorld();
    return worldRotation_;
}

Vec3 Object::EulerAngles() {
    return Rotation().ToEuler();
}

void Object::SetRotation(Quat world) {
    // World rotation is parent times local, as in UpdateWorld, so the local one is the parent's
    // inverse times the wanted rotation.
    if (parent_)
        SetLocalRotation(parent_->Rotation().Inverse() * world);
    else
        SetLocalRotation(world);
}

void Object::RotateZ(float degrees) {
    SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, {0, 0, 1}));
}

void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

// Multiplies the local scales up the chain per axis and ignores rotations, without using the
// cached matrix.
Vec3 Object::LossyScale() {
    Vec3 s = localScale_;
    for (Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Vec3 Object::TransformPoint(Vec3 local) {
    UpdateWorld();
    return Apply(world_, local);
}

Vec3 Object::InverseTransformPoint(Vec3 world) {
    UpdateWorld();
    return ApplyInverse(world_, world);
}

std::vector<Collider>& Object::Colliders() {
    // The caller gets a reference it can edit through, so the object is queued beforehand, whether
    // or not its transform changed.
    if (!colliders_.empty()) W().QueueCollider(*this);
    return colliders_;
}

void Object::MarkDirty() {
    // A dirty object already has a dirty subtree, because UpdateWorld cleans parents before
    // children; stopping here keeps repeated moves cheap. Anything that clears worldDirty_ must
    // keep that order.
    if (worldDirty_) return;
    worldDirty_ = true;
    if (!colliders_.empty() && !colliderQueued_) W().QueueCollider(*this);
    for (Object* c : children_) c->MarkDirty();
}

void Object::UpdateWorld() {
    if (!worldDirty_) return;
    float local[12];
    MatrixFrom(localRotation_, localScale_, localPosition_, local);
    if (parent_) {
        parent_->UpdateWorld();
        const float* pm = parent_->world_;
        for (std::size_t col = 0; col < 3; ++col) {
            // Columns are directions, so they take only the parent's 3x3 part; the parent's
            // translation enters once, through Apply below.
            Vec3 v{local[col * 3], local[col * 3 + 1], local[col * 3 + 2]};
            Vec3 r{pm[0] * v.x + pm[3] * v.y + pm[6] * v.z, pm[1] * v.x + pm[4] * v.y + pm[7] * v.z,
                   pm[2] * v.x + pm[5] * v.y + pm[8] * v.z};
            world_[col * 3] = r.x, world_[col * 3 + 1] = r.y, world_[col * 3 + 2] = r.z;
        }
        Vec3 t = Apply(pm, localPosition_);
        world_[9] = t.x, world_[10] = t.y, world_[11] = t.z;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        for (int i = 0; i < 12; ++i) world_[i] = local[i];
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
    ++worldVersion_;
}

Component* Object::AddComponent(std::unique_ptr<Component> c) {
    return W().Attach(*this, std::move(c));
}

Component* Object::FindComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

// Calling it again returns the existing sprite with its values; text, slider, audio and camera
// work the same way.
Sprite& Object::AddSprite() {
    if (!sprite_) sprite_.emplace();
    return *sprite_;
}
TextLabel& Object::AddText() {
    if (!text_) text_.emplace();
    return *text_;
}
Slider& Object::AddSlider() {
    if (!slider_) slider_.emplace();
    return *slider_;
}
AudioSource& Object::AddAudio() {
    if (!audio_) audio_.emplace();
    audio_->owner = Ref();
    return *audio_;
}
Camera& Object::AddCamera() {
    if (!camera_) camera_.emplace();
    return *camera_;
}

// The reference returned points into a vector, so the next AddCollider on this object may
// invalidate it.
Collider& Object::AddCollider(Collider c) {
    bool first = colliders_.empty();
    colliders_.push_back(std::move(c));
    if (first) W().ObjectAdded(*this);  // registers it with the hit test
    return colliders_.back();
}

void Object::SetSliderValue(float value) {
    if (!slider_) {
        W().Log("no slider on " + Path());
        return;
    }
    float v = std::clamp(value, slider_->min, slider_->max);
    // With a range of 0 to 10, 12 is stored as 10 and a second 12 stops here, so the operation
    // runs only on a real change.
    if (v == slider_->value) return;
    slider_->value = v;
    Object* target = slider_->target.get();
    if (!target || slider_->operation.empty()) return;
    Component* c = target->FindComponent(slider_->component);
    if (!c) {
        W().Log("slider " + Path() + ": no component " + slider_->component);
        return;
    }
    W().CallOperation(*c, slider_->operation, {Json(v)});
}

void Object::SetColliderEnabled(bool enabled) {
    if (colliders_.empty()) {
        W().Log("no collider on " + Path());
        return;
    }
    for (auto& c : colliders_) c.enabled = enabled;
}

bool Object::ColliderEnabled() const {
    for (auto& c : colliders_)
        if (c.enabled) return true;
    return false;
}

// The sprite takes precedence; the text label is coloured only on an object without one. Tint
// reads in the same order.
void Object::SetTint(Color c) {
    if (sprite_)
        sprite_->tint = c;
    else if (text_)
        text_->color = c;
    else
        W().Log("no sprite on " + Path());
}

Color Object::Tint() const {
    if (sprite_) return sprite_->tint;
    if (text_) return text_->color;
    return {1, 1, 1, 1};
}

void Object::SetText(std::string text) {
    if (!text_) {
        W().Log("no text label on " + Path());
        return;
    }
    text_->text = std::move(text);
}

void AudioSource::Play() {
    playing = true;
    auto& w = engine::World::Current();
    startTime = w.Now();
    ++playId;
    if (w.soundStarted)
        if (Object* o = owner.get()) w.soundStarted(*o);
}

bool AudioSource::IsPlaying() const {
    if (!playing) return false;
    if (loop) return true;
    // The playing flag is not cleared when the clip ends, so the end is worked out from the clock:
    // started at 10 with length 2, it plays at 11.5 and has stopped at 12.
    return engine::World::Current().Now() - startTime < clip.length;
}

}  // namespace host
