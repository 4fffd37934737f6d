/*
 * Builds objects from parsed JSON, either one template tree or the roots of a live scene.
 * Build::Object walks the descriptions recursively, makes the objects and components and registers
 * their ids, but queues the component fields. SetFields applies these once the whole tree exists,
 * so a reference may name something further down the file. A scene then needs Activate as its last
 * step, which switches on objects that were held inactive until then. Bad entries are logged with
 * the place held in where_ and reading goes on, while an exception that escapes the first two
 * steps destroys the roots built so far.
 */
#include "engine/templates/template_reader.h"

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/layer_mask.h"
#include "foundation/json/j_object.h"

namespace Engine {

namespace {

// Deeper trees than this are surely a broken or hostile file; they would exhaust the stack.
constexpr int kMaxDepth = 64;

constexpr std::string_view kObjectKeys[] = {"name",      "id",   "active",     "layer",   "tag",
                                            "transform", "rect", "components", "children"};
constexpr std::string_view kComponentKeys[] = {"class", "id", "enabled", "fields"};

bool Known(std::span<const std::string_view> keys, std::string_view key) {
  for (std::string_view known : keys) {
    if (known == key) return true;
  }
  return false;
}

// One read of one file: the objects made so far, their ids, and the fields still to set.
class Build final : public TemplateReadContext {
 public:
  // The registry is kept by reference and must outlive the build. The live flag chooses between
  // scene objects, which are held inactive until Activate, and template objects.
  Build(std::string_view source, const ComponentRegistry& registry, bool live)
      : source_(source), registry_(registry), live_(live) {}

  SceneObject* Object(const Json::JToken& description, SceneObject* parent, int depth);
  void SetFields();
  void Activate();
  void DestroyAll();

  // where_ is still empty before the first object is read, as when ReadScene refuses a value that
  // is no array; the message then names just the source.
  void Error(std::string_view message) override {
    if (where_.empty()) {
      Log::Error("[Templates] {}: {}", source_, message);
    } else {
      Log::Error("[Templates] {}: {}: {}", source_, where_, message);
    }
  }
  std::optional<ReferenceTarget> Resolve(const Json::JToken& reference) override;

  const std::vector<Handle<SceneObject>>& Roots() const { return roots_; }

 private:
  // A field setter can run game code that destroys other components, so the component is held by a
  // handle and checked again when its turn comes. The object's name is copied for the messages.
  struct PendingFields {
    Handle<Component> component;
    const ComponentClass* described;
    Json::JTokenPtr fields;
    std::string objectName;
  };
  // Filled for live builds alone; a template object gets its active flag straight away.
  struct PendingActivity {
    Handle<SceneObject> object;
    bool isRoot;
    bool active;
  };

  SceneObject* Make(std::string name, TransformKind kind, SceneObject* parent);
  void Placement(SceneObject& object, const Json::JToken& description);
  void Components(SceneObject& object, const Json::JToken& list);
  void RegisterId(const Json::JToken& id, ReferenceTarget target);
  SceneObject* FindByPath(std::string_view path) const;
  template <typename T, typename Apply>
  void Value(const Json::JToken& owner, const char* name, const std::string& object, Apply&& apply);

  std::string source_;
  const ComponentRegistry& registry_;
  bool live_;
  // The place named by the next error. Value overwrites it and does not restore it, so code that
  // reports about something else must set it again first.
  std::string where_;
  std::vector<Handle<SceneObject>> roots_;
  // Objects and components share this one set of ids, which lasts for a single read, so two files
  // may use the same id.
  std::unordered_map<std::string, ReferenceTarget> ids_;
  std::vector<PendingFields> pending_;
  std::vector<PendingActivity> activity_;
};

SceneObject* Build::Make(std::string name, TransformKind kind, SceneObject* parent) {
  SceneObject* object =
      live_ ? SceneObject::Create(std::move(name), kind) : SceneObject::CreateTemplate(std::move(name), kind);
  if (object == nullptr) return nullptr;
  // Inactive until the whole file is read, so nothing wakes before its fields are set.
  if (live_) object->SetActive(false);
  // Parent first: a rect's anchored position means something only inside its parent's rect.
  if (parent != nullptr) object->SetParent(parent, false);
  return object;
}

// Returns null for a description that is refused. The loop over the children ignores that result,
// so a bad child costs its own subtree while its siblings are still read.
SceneObject* Build::Object(const Json::JToken& description, SceneObject* parent, int depth) {
  if (!description.IsObject()) {
    Error("an object description must be a JSON object; skipped");
    return nullptr;
  }
  // A root has depth 0, so an object at depth 64 is still built and its children at depth 65 are
  // not.
  if (depth > kMaxDepth) {
    Error(fmt::format("objects are nested deeper than {} levels; the rest is skipped", kMaxDepth));
    return nullptr;
  }
  // A missing name silently becomes "GameObject"; a name of another type gets the same default but
  // is reported.
  const Json::JTokenPtr nameToken = description["name"];
  std::string name = nameToken->IsString() ? nameToken->AsString() : "GameObject";
  where_ = fmt::format("'{}'", name);
  if (!nameToken->IsNone() && !nameToken->IsString())
    Error("\"name\" must be a string; \"GameObject\" is used");
  for (const std::string& key : description.AsObject()->Keys()) {
    if (!Known(kObjectKeys, key)) Error(fmt::format("unknown key \"{}\"; ignored", key));
  }
  // The presence of the key decides, not its type: "rect": 5 still makes a rect object, and
  // Placement then reports the value and leaves the default layout.
  const TransformKind kind =
      description.AsObject()->Contains("rect") ? TransformKind::Rect : TransformKind::Plain;
  SceneObject* object = Make(name, kind, parent);
  if (object == nullptr) {
    Error("cannot be created without a runtime");
    return nullptr;
  }
  // Recorded before anything else is read into the object, so DestroyAll can reach the tree if a
  // later step throws.
  if (parent == nullptr) roots_.push_back(object->GetHandle());

  bool active = true;
  Value<bool>(description, "active", name, [&](bool value) { active = value; });
  // A live object must stay inactive for now, so the wanted state is put aside for Activate.
  if (live_) {
    activity_.push_back(PendingActivity{object->GetHandle(), parent == nullptr, active});
  } else {
    object->SetActive(active);
  }
  Value<std::string>(description, "tag", name, [&](std::string tag) { object->SetTag(std::move(tag)); });
  // A layer by name reads as the game's code asks for it (LayerMask::NameToLayer("Match")), and
  // keeps the file right when the table of layer names moves a layer.
  if (description["layer"]->IsString()) {
    Value<std::string>(description, "layer", name, [&](const std::string& layerName) {
      if (const int layer = LayerMask::NameToLayer(layerName); layer >= 0) {
        object->SetLayer(layer);
      } else {
        Error(fmt::format("no layer is named \"{}\"; the layer stays 0", layerName));
      }
    });
  } else {
    // Both ends are allowed: 0 and 31 are set, while -1 and 32 are reported and change nothing.
    Value<int>(description, "layer", name, [&](int layer) {
      if (layer < 0 || layer > 31) {
        Error(fmt::format("layer {} is outside 0..31; the layer stays 0", layer));
      } else {
        object->SetLayer(layer);
      }
    });
  }
  // The Value calls above left where_ at the last key they read, such as "layer"; the messages
  // that follow are about the object itself.
  where_ = fmt::format("'{}'", name);
  // Ids are registered for the object, then its components, then its children. If a parent and its
  // child both use "a", the parent keeps it.
  RegisterId(*description["id"], ReferenceTarget{object, nullptr});
  Placement(*object, description);
  Components(*object, *description["components"]);

  const Json::JTokenPtr children = description["children"];
  if (children->IsArray()) {
    for (int i = 0; i < children->Count(); ++i)
      Object(*(*children)[i], object, depth + 1);
  } else if (!children->IsNone()) {
    where_ = fmt::format("'{}'", name);
    Error("\"children\" must be an array; ignored");
  }
  return object;
}

// Reads one optional key and passes it to apply. A missing key, or a value that TemplateValue
// refuses, leaves the object's default in place. The build passes itself as the context, so
// problems found while reading are logged with the where_ set here.
template <typename T, typename Apply>
void Build::Value(const Json::JToken& owner, const char* name, const std::string& object, Apply&& apply) {
  const Json::JTokenPtr token = owner[name];
  if (token->IsNone()) return;
  where_ = fmt::format("'{}' {}", object, name);
  T value{};
  if (TemplateValue<T>::Read(*token, value, *this, FieldOptions{})) apply(std::move(value));
}

void Build::Placement(SceneObject& object, const Json::JToken& description) {
  const std::string& name = object.Name();
  Transform& transform = object.GetTransform();
  // A rect object takes its whole placement from "rect" and each path in this branch returns, so a
  // "transform" key beside it is not read.
  if (RectTransform* rect = object.GetRectTransform()) {
    const Json::JTokenPtr layout = description["rect"];
    if (!layout->IsObject()) {
      where_ = fmt::format("'{}'", name);
      Error("\"rect\" must be an object; the default layout is used");
      return;
    }
    Value<Vector2>(*layout, "anchorMin", name, [&](Vector2 v) { rect->SetAnchorMin(v); });
    Value<Vector2>(*layout, "anchorMax", name, [&](Vector2 v) { rect->SetAnchorMax(v); });
    Value<Vector2>(*layout, "pivot", name, [&](Vector2 v) { rect->SetPivot(v); });
    Value<Vector2>(*layout, "sizeDelta", name, [&](Vector2 v) { rect->SetSizeDelta(v); });
    const Json::JTokenPtr anchored = (*layout)["anchoredPosition"];
    // Three numbers also set the depth: [4, 5, 6] goes to the 3D setter. Whatever else is there is
    // read as a Vector2, which also deals with a wrong shape.
    if (anchored->IsArray() && anchored->Count() == 3) {
      Value<Vector3>(*layout, "anchoredPosition", name, [&](Vector3 v) { rect->SetAnchoredPosition3D(v); });
    } else {
      Value<Vector2>(*layout, "anchoredPosition", name, [&](Vector2 v) { rect->SetAnchoredPosition(v); });
    }
    Value<Vector3>(*layout, "rotation", name, [&](Vector3 v) { transform.SetLocalEulerAngles(v); });
    Value<Vector3>(*layout, "localScale", name, [&](Vector3 v) { transform.SetLocalScale(v); });
    return;
  }
  const Json::JTokenPtr placement = description["transform"];
  if (placement->IsNone()) return;
  if (!placement->IsObject()) {
    where_ = fmt::format("'{}'", name);
    Error("\"transform\" must be an object; ignored");
    return;
  }
  // These are local values, relative to the parent that Make has already attached.
  Value<Vector3>(*placement, "position", name, [&](Vector3 v) { transform.SetLocalPosition(v); });
  Value<Vector3>(*placement, "rotation", name, [&](Vector3 v) { transform.SetLocalEulerAngles(v); });
  Value<Vector3>(*placement, "scale", name, [&](Vector3 v) { transform.SetLocalScale(v); });
}

void Build::Components(SceneObject& object, const Json::JToken& list) {
  if (list.IsNone()) return;
  where_ = fmt::format("'{}'", object.Name());
  if (!list.IsArray()) {
    Error("\"components\" must be an array; ignored");
    return;
  }
  for (int i = 0; i < list.Count(); ++i) {
    const Json::JToken& entry = *list[i];
    where_ = fmt::format("'{}'", object.Name());
    const Json::JTokenPtr className = entry["class"];
    if (!entry.IsObject() || !className->IsString()) {
      Error("a component must be an object with a \"class\"; skipped");
      continue;
    }
    for (const std::string& key : entry.AsObject()->Keys()) {
      if (!Known(kComponentKeys, key))
        Error(fmt::format("unknown key \"{}\" of {}; ignored", key, className->AsString()));
    }
    const ComponentClass* described = registry_.Find(className->AsString());
    if (described == nullptr) {
      Error(fmt::format("unknown component class '{}'; skipped", className->AsString()));
      continue;
    }
    // The component is attached now although its fields are set later, so that its id and its
    // place on the object can be found by references from the whole file.
    Component* component = described->AddTo(object);
    if (component == nullptr) {
      Error(fmt::format("{} cannot be created (an abstract class?); skipped", described->Name()));
      continue;
    }
    const Json::JTokenPtr enabled = entry["enabled"];
    if (enabled->IsBool()) {
      // "enabled": true on a component that is no Behaviour asks for nothing and passes quietly;
      // false cannot be honoured and is reported.
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->SetEnabled(enabled->OptBool());
      } else if (!enabled->OptBool()) {
        Error(fmt::format("{} is no Behaviour and cannot be disabled", described->Name()));
      }
    } else if (!enabled->IsNone()) {
      Error("\"enabled\" must be true or false; ignored");
    }
    // The target carries both the object and the component, so a reference to this id can serve a
    // field of either kind.
    RegisterId(*entry["id"], ReferenceTarget{&object, component});
    const Json::JTokenPtr fields = entry["fields"];
    if (fields->IsObject()) {
      pending_.push_back(PendingFields{component->GetHandle(), described, fields, object.Name()});
    } else if (!fields->IsNone()) {
      Error(fmt::format("\"fields\" of {} must be an object; ignored", described->Name()));
    }
  }
}

void Build::RegisterId(const Json::JToken& id, ReferenceTarget target) {
  if (id.IsNone()) return;
  if (!id.IsString() || id.AsString().empty()) {
    Error("\"id\" must be a non-empty string; ignored");
    return;
  }
  // emplace does not replace an existing entry, so earlier references and later ones agree on the
  // first holder of the id.
  if (!ids_.emplace(id.AsString(), target).second)
    Error(fmt::format("the id '{}' is used twice; the first one is kept", id.AsString()));
}

// Must run after each Object call of the read, since Resolve looks in ids_ and roots_. Components
// are handled in the order they were read, and an unknown or failing field does not stop the ones
// after it.
void Build::SetFields() {
  for (const PendingFields& entry : pending_) {
    Component* component = entry.component.Get();
    if (component == nullptr) continue;
    for (const auto& member : entry.fields->AsObject()->Members()) {
      where_ = fmt::format("'{}' {}.{}", entry.objectName, entry.described->Name(), member.key);
      const ComponentField* field = entry.described->FindField(member.key);
      if (field == nullptr) {
        // The message already names the field and the class, so the place is cut back to the
        // object.
        where_ = fmt::format("'{}'", entry.objectName);
        Error(fmt::format("unknown field '{}' of {}; skipped", member.key, entry.described->Name()));
        continue;
      }
      // A Property setter is game code: keep its exceptions inside this field.
      try {
        // Passing the build as the context is what leads references inside the value back to
        // Resolve.
        field->read(*component, *member.value, *this);
      } catch (...) {
        Error("setting the field threw: " + CurrentExceptionText());
      }
    }
  }
}

void Build::Activate() {
  // Below the roots first, while every root is still inactive: no callback runs yet. Then each
  // root in file order, which wakes its whole subtree.
  for (const PendingActivity& entry : activity_) {
    if (SceneObject* object = entry.object.Get(); object != nullptr && !entry.isRoot)
      object->SetActive(entry.active);
  }
  // The children's own flags are set by now. If root A has a child B with "active": false,
  // switching on A wakes the rest of the subtree and leaves B inactive.
  for (const PendingActivity& entry : activity_) {
    if (SceneObject* object = entry.object.Get(); object != nullptr && entry.isRoot)
      object->SetActive(entry.active);
  }
}

// Listing the roots is enough, because the other objects were parented below them. A root that is
// already gone is passed over.
void Build::DestroyAll() {
  for (const auto& root : roots_) {
    if (SceneObject* object = root.Get()) object->GetRuntime().DestroyImmediate(object);
  }
  roots_.clear();
}

SceneObject* Build::FindByPath(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  // A template has a single root, so paths start below it, and an empty path or "." means the root
  // itself.
  if (!live_) {
    SceneObject* root = roots_.front().Get();
    if (root == nullptr || path.empty() || path == ".") return root;
    return root->Find(path);
  }
  // In a scene the first step names a root.
  const std::size_t slash = path.find('/');
  // For "Menu/Panel/Title" this is "Menu", and "Panel/Title" is then searched below that root.
  // Without a slash the whole path is the root's name.
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& handle : roots_) {
    SceneObject* root = handle.Get();
    if (root == nullptr || root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // Several roots may share a name: when the rest of the path is not found below one, the search
    // goes on to the next.
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Tries "ref", then "path", then "resource", and the first that is a string decides. If its lookup
// fails, the others are not tried. An empty answer means that the reason has been logged.
std::optional<ReferenceTarget> Build::Resolve(const Json::JToken& reference) {
  if (!reference.IsObject()) {
    Error("a reference must be an object {\"ref\": id}, {\"path\": path} or {\"resource\": path}");
    return std::nullopt;
  }
  ReferenceTarget target;
  const Json::JTokenPtr ref = reference["ref"];
  const Json::JTokenPtr path = reference["path"];
  const Json::JTokenPtr resource = reference["resource"];
  if (ref->IsString()) {
    const auto found = ids_.find(ref->AsString());
    if (found == ids_.end()) {
      Error(fmt::format("no object or component has the id '{}'", ref->AsString()));
      return std::nullopt;
    }
    target = found->second;
  } else if (path->IsString()) {
    target.object = FindByPath(path->AsString());
    if (target.object == nullptr) {
      Error(fmt::format("no object is at the path '{}'", path->AsString()));
      return std::nullopt;
    }
  } else if (resource->IsString()) {
    // The target is the loaded template itself, not a new copy of it.
    target.object = Resources::Load<SceneObject>(resource->AsString());
    if (target.object == nullptr) {
      Error(fmt::format("the template '{}' cannot be loaded", resource->AsString()));
      return std::nullopt;
    }
  } else {
    Error("a reference needs a \"ref\", \"path\" or \"resource\" string");
    return std::nullopt;
  }
  const Json::JTokenPtr componentName = reference["component"];
  // Without "component" the target stays as found: an id given to a component still carries that
  // component, while a path or a resource gives the object alone.
  if (componentName->IsNone()) return target;
  const ComponentClass* described =
      componentName->IsString() ? registry_.Find(componentName->AsString()) : nullptr;
  if (described == nullptr) {
    Error(fmt::format("the reference asks for the unknown component class '{}'", componentName->OptString()));
    return std::nullopt;
  }
  // Replaces a component that came with the id, so "ref" may name one component and "component"
  // ask for another on the same object.
  target.component = described->FindOn(*target.object);
  if (target.component == nullptr) {
    Error(fmt::format("'{}' has no {}", target.object->Name(), described->Name()));
    return std::nullopt;
  }
  return target;
}

}  // namespace

TemplateReader::TemplateReader(std::string sourcePath, const ComponentRegistry& registry)
    : sourcePath_(std::move(sourcePath)), registry_(registry) {}

SceneObject* TemplateReader::ReadTemplate(const Json::JToken& description) {
  Build build(sourcePath_, registry_, false);
  try {
    SceneObject* root = build.Object(description, nullptr, 0);
    if (root == nullptr) return nullptr;
    // Field setters may run game code that destroys the root. The handle then gives null, where
    // the plain pointer would dangle.
    const Handle<SceneObject> handle = root->GetHandle();
    build.SetFields();
    return handle.Get();
  } catch (...) {
    LogCurrentException(fmt::format("reading the template {}", sourcePath_));
    build.DestroyAll();
    return nullptr;
  }
}

std::vector<SceneObject*> TemplateReader::ReadScene(const Json::JToken& roots) {
  Build build(sourcePath_, registry_, true);
  if (!roots.IsArray()) {
    build.Error("a scene must be a list of object descriptions");
    return {};
  }
  try {
    // A root that is refused is just missing from the result; the others are still built. Fields
    // wait for the last root, so a path may lead from one root into another.
    for (int i = 0; i < roots.Count(); ++i)
      build.Object(*roots[i], nullptr, 0);
    build.SetFields();
  } catch (...) {
    LogCurrentException(fmt::format("reading the scene {}", sourcePath_));
    build.DestroyAll();
    return {};
  }
  // Waking the objects can run their callbacks, which may destroy roots. That is why the result is
  // gathered afterwards, through the handles, and holds the roots that are still there.
  build.Activate();
  std::vector<SceneObject*> result;
  for (const auto& root : build.Roots()) {
    if (SceneObject* object = root.Get()) result.push_back(object);
  }
  return result;
}

}  // namespace Engine
