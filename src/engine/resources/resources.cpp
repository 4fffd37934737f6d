/*
 * Finds, loads and caches game resources by path. A load normalizes the path, asks the index for
 * the files bearing it, works out what each holds and then makes or reuses an object. The cache
 * owns plain resources, while templates are scene objects that live in a runtime and are reached
 * through handles. The shared State has no lock, so calls belong on one thread. Index() has to run
 * before the cache is read, since it empties the cache when the folder setting has changed.
 * LoadFile and ReadStreamingAsset bypass both index and cache.
 */
#include "engine/resources/resources.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/resource_index.h"
#include "engine/resources/resource_path.h"
#include "engine/resources/text_asset.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/scene/scene_file.h"
#include "engine/templates/template_reader.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_exception.h"

namespace Engine {

namespace {

namespace Json = TavPlugin::Data::Json;

constexpr std::string_view kTemplateKindName = "SceneObject template";

// What a file holds, decided by its extension and, for .json, its first member.
struct FileKind {
  std::type_index type;
  std::string name;
  // Points into State::loaders. An unordered_map does not move its elements when it grows and
  // nothing here erases a loader, so cached kinds may keep the pointer.
  const ResourceLoader* loader;  // null for the built-in kinds
  enum class BuiltIn { None, Text, Template, Scene } builtIn;
};

// One cached file: resource owns a loaded object, or templateObject refers to a scene object
// living in runtime. After a failed template read an entry can have a kind and neither of them.
struct Entry {
  std::optional<FileKind> kind;  // known once the file was looked at
  std::unique_ptr<Resource> resource;
  Handle<SceneObject> templateObject;
  Runtime* runtime = nullptr;  // of the template
};

struct Registered {
  std::type_index type;
  std::string name;
  ResourceLoader loader;
};

struct State {
  std::optional<ResourceIndex> index;
  std::unordered_map<std::string, Entry> cache;         // by file, relative to the folder
  std::unordered_map<std::string, Registered> loaders;  // by lower-case extension with the dot
  std::unordered_set<std::string> loadingTemplates;     // guards against templates naming each other
};

State& Shared() {
  static State state;
  return state;
}

// Destroys cached templates through their own runtime, then the resources along with the table.
// Pointers handed out earlier dangle afterwards, and the runtimes holding the templates must still
// be alive.
void DropCache(State& state) {
  for (auto& [file, entry] : state.cache) {
    if (SceneObject* object = entry.templateObject.Get()) object->GetRuntime().DestroyImmediate(object);
  }
  state.cache.clear();
}

// The index of the current folder; a changed folder drops everything loaded from the old one.
ResourceIndex& Index() {
  State& state = Shared();
  std::filesystem::path folder = Application::ResourcesFolder();
  // Comparing on each call is how a new folder setting takes effect without a notification. Cache
  // keys are relative to the folder, so an old entry for UI/Coin.txt would otherwise answer for
  // the new folder's file.
  if (!state.index || state.index->Root() != folder) {
    DropCache(state);
    state.index.emplace(std::move(folder));
  }
  return *state.index;
}

// The first member name of a JSON object text, or empty: enough to tell templates and scenes
// from data without parsing a large config table twice.
std::string_view FirstKey(std::string_view text) {
  // A UTF-8 byte order mark takes three bytes and is stepped over.
  std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const auto skipBlank = [&] {
    for (;;) {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
      if (text.substr(i).starts_with("//")) {
        i = text.find('\n', i);
        // An unterminated comment moves i to the end and not past it, because substr throws when
        // its start exceeds the size.
        if (i == std::string_view::npos) i = text.size();
      } else if (text.substr(i).starts_with("/*")) {
        i = text.find("*/", i + 2);
        i = i == std::string_view::npos ? text.size() : i + 2;
      } else {
        return;
      }
    }
  };
  skipBlank();
  if (i >= text.size() || text[i] != '{') return {};
  ++i;
  skipBlank();
  if (i >= text.size() || text[i] != '"') return {};
  const std::size_t end = text.find('"', i + 1);
  if (end == std::string_view::npos) return {};
  return text.substr(i + 1, end - i - 1);
}

// UI/Data.JSON gives ".json", the lower-case form in which AddLoader stores its keys.
std::string Extension(const std::string& file) {
  return LowerAscii(std::filesystem::path(file).extension().string());
}

FileKind TextKind() {
  return FileKind{std::type_index(typeid(TextAsset)), "TextAsset", nullptr, FileKind::BuiltIn::Text};
}

// contents: read on demand for .json files.
std::optional<FileKind> KindOf(const State& state, const std::string& extension,
                               const std::string* contents) {
  // Registered loaders come first, so one registered for .txt or .json replaces the built-in
  // handling.
  if (auto found = state.loaders.find(extension); found != state.loaders.end())
    return FileKind{found->second.type, found->second.name, &found->second.loader, FileKind::BuiltIn::None};
  if (extension == ".txt" || extension == ".bytes") return TextKind();
  if (extension == ".json") {
    // Order inside the file matters: {"name": "x", "template": {}} has "name" as its first key and
    // is taken as plain text.
    const std::string_view key = contents != nullptr ? FirstKey(*contents) : std::string_view();
    if (key == "template")
      return FileKind{std::type_index(typeid(SceneObject)), std::string(kTemplateKindName), nullptr,
                      FileKind::BuiltIn::Template};
    if (key == "scene")
      return FileKind{std::type_index(typeid(SceneFile)), "SceneFile", nullptr, FileKind::BuiltIn::Scene};
    return TextKind();
  }
  // For an unknown extension Candidates leaves the file out, so a path with no other file is
  // logged as not found.
  return std::nullopt;
}

// A candidate file of a path with what it holds.
struct Candidate {
  std::string file;
  FileKind kind;
  std::string contents;
};

std::optional<std::string> Normalized(std::string_view path) {
  std::optional<std::string> normalized = NormalizeResourcePath(path);
  if (!normalized)
    Log::Error("[Resources] '{}' is not a valid resource path (empty, absolute or with \"..\"); refused",
               path);
  return normalized;
}

// The files of the path that some loader understands; logs a missing path.
std::vector<Candidate> Candidates(std::string_view path, const std::string& normalized) {
  State& state = Shared();
  ResourceIndex& index = Index();
  std::vector<Candidate> candidates;
  for (const std::string& file : index.Find(normalized)) {
    // A known kind spares the read. Contents stay empty, and EnsureContents fetches them if the
    // object has to be made.
    if (auto cached = state.cache.find(file); cached != state.cache.end() && cached->second.kind) {
      candidates.push_back(Candidate{file, *cached->second.kind, {}});
      continue;
    }
    const std::string extension = Extension(file);
    std::string contents;
    // A .json file needs its text to tell template, scene and data apart, unless a registered
    // loader claims the extension. The text is kept in the candidate so that making the object
    // does not read the file again.
    if (extension == ".json" && !state.loaders.contains(extension)) {
      std::optional<std::string> read = ReadWholeFile(index.Root() / file, "[Resources]");
      if (!read) {
        Log::Error("[Resources] '{}' cannot be read", file);
        continue;
      }
      contents = std::move(*read);
    }
    if (std::optional<FileKind> kind = KindOf(state, extension, extension == ".json" ? &contents : nullptr))
      candidates.push_back(Candidate{file, std::move(*kind), std::move(contents)});
  }
  if (candidates.empty()) Log::Warning("[Resources] '{}' not found", path);
  return candidates;
}

// Reads the file when the candidate came from the cache without its contents.
bool EnsureContents(Candidate& candidate) {
  // An empty file looks the same as one not yet read and is simply read again.
  if (!candidate.contents.empty()) return true;
  // The index is dereferenced unchecked: Candidates must have run first, as it creates the index
  // through Index().
  std::optional<std::string> read = ReadWholeFile(Shared().index->Root() / candidate.file, "[Resources]");
  if (!read) {
    Log::Error("[Resources] '{}' cannot be read", candidate.file);
    return false;
  }
  candidate.contents = std::move(*read);
  return true;
}

// Builds the object but neither caches it nor sets its path; LoadResource does both. A text asset
// takes the contents out of the candidate, which is then spent.
std::unique_ptr<Resource> MakeResource(std::string_view path, Candidate& candidate) {
  const std::filesystem::path file = Shared().index->Root() / candidate.file;
  std::unique_ptr<Resource> made;
  // Registered loaders are handed the file's location instead of its text, so contents are fetched
  // just for the built-in kinds.
  if (candidate.kind.builtIn != FileKind::BuiltIn::None && !EnsureContents(candidate)) return nullptr;
  switch (candidate.kind.builtIn) {
    case FileKind::BuiltIn::Text: {
      made = std::make_unique<TextAsset>(std::move(candidate.contents));
      break;
    }
    case FileKind::BuiltIn::Scene: {
      Json::JTokenPtr parsed;
      try {
        parsed = Json::JToken::Parse(candidate.contents);
      } catch (const std::exception& error) {
        Log::Error("[Resources] The scene file '{}' is not valid JSON: {}", candidate.file, error.what());
        return nullptr;
      }
      made = std::make_unique<SceneFile>((*parsed)["scene"]);
      break;
    }
    case FileKind::BuiltIn::None:
      SafeInvoke(fmt::format("the loader of {}", candidate.file), [&] {
        made = (*candidate.kind.loader)(ResourceFile{path, file});
      });
      if (!made) {
        Log::Error("[Resources] '{}' could not be loaded as {}", candidate.file, candidate.kind.name);
        return nullptr;
      }
      break;
    case FileKind::BuiltIn::Template:
      return nullptr;  // templates are scene objects, made by LoadTemplate
  }
  return made;
}

// Needs candidate.contents filled, which LoadTemplate ensures. Null means invalid JSON or a
// description the reader gave no object for.
SceneObject* MakeTemplate(const std::string& path, const Candidate& candidate) {
  Json::JTokenPtr parsed;
  try {
    parsed = Json::JToken::Parse(candidate.contents);
  } catch (const std::exception& error) {
    Log::Error("[Resources] The template '{}' is not valid JSON: {}", candidate.file, error.what());
    return nullptr;
  }
  const Json::JTokenPtr description = (*parsed)["template"];
  SceneObject* root = TemplateReader(path).ReadTemplate(*description);
  // A template without a name of its own is named after its file, as the game expects of prefabs.
  if (root != nullptr && !description->AsObject()->Contains("name")) {
    // "UI/Coin" has its slash at 2, so the name is substr(3), "Coin".
    const std::size_t slash = path.rfind('/');
    root->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return root;
}

}  // namespace

std::string Resources::ShortTypeName(const std::type_info& type) {
  // "Engine::TextAsset" has its last "::" at 6, so substr(8) leaves "TextAsset".
  std::string name = TypeName(type);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::filesystem::path Resources::Folder() {
  return Application::ResourcesFolder();
}

// True means that some file bears the path, whatever it holds, so a load can still fail. A refused
// path gives false without a log line.
bool Resources::Exists(std::string_view path) {
  const std::optional<std::string> normalized = NormalizeResourcePath(path);
  return normalized && !Index().Find(*normalized).empty();
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
  const std::optional<std::string> normalized = Normalized(path);
  if (!normalized) return nullptr;
  std::vector<Candidate> candidates = Candidates(path, *normalized);
  if (candidates.empty()) return nullptr;
  Candidate* chosen = nullptr;
  // Files come in name order, so the first template wins and other kinds under the same path are
  // passed over.
  for (Candidate& candidate : candidates) {
    if (candidate.kind.builtIn == FileKind::BuiltIn::Template) {
      chosen = &candidate;
      break;
    }
  }
  if (chosen == nullptr) {
    Log::Error("[Resources] '{}' is a {}, not a {}", path, candidates.front().kind.name, kTemplateKindName);
    return nullptr;
  }
  State& state = Shared();
  Runtime* runtime = Runtime::Current();
  Entry& entry = state.cache[chosen->file];
  // A template made under another runtime is not reused: a new one is made and takes over the
  // entry.
  if (SceneObject* cached = entry.templateObject.Get(); cached != nullptr && entry.runtime == runtime)
    return cached;
  // If reading A loads B and B asks for A, that inner request finds A marked and gets null instead
  // of recursing forever. The cache cannot answer it, because A's entry is filled after its read
  // ends.
  if (state.loadingTemplates.contains(chosen->file)) {
    Log::Error("[Resources] The template '{}' refers back to itself; that reference stays null", path);
    return nullptr;
  }
  if (!EnsureContents(*chosen)) return nullptr;
  state.loadingTemplates.insert(chosen->file);
  const std::string file = chosen->file;
  const FileKind kind = chosen->kind;
  SceneObject* made = MakeTemplate(*normalized, *chosen);
  // A mark left behind would make the next reload, for example after UnloadAll, look like a cycle.
  state.loadingTemplates.erase(file);
  // The entry is looked up again: loading referenced templates may have grown the cache.
  Entry& stored = state.cache[file];
  stored.kind = kind;
  // After a failed read this holds no object, so the next call tries again.
  stored.templateObject = Handle<SceneObject>(made);
  stored.runtime = runtime;
  return made;
}

Resource* Resources::LoadResource(std::string_view path, const Wanted& wanted) {
  const std::optional<std::string> normalized = Normalized(path);
  if (!normalized) return nullptr;
  std::vector<Candidate> candidates = Candidates(path, *normalized);
  if (candidates.empty()) return nullptr;
  State& state = Shared();
  // A file of exactly the wanted type first; otherwise any that turns out to be one (a base class
  // such as Resource was asked for).
  std::vector<Candidate*> order;
  // With Help.txt and a Help.png that has a loader, asking for a TextAsset tries the .txt first
  // and leaves the picture unloaded if that succeeds. Asking for the base Resource matches neither
  // here, so both follow below in name order.
  for (Candidate& candidate : candidates) {
    if (candidate.kind.type == wanted.type) order.push_back(&candidate);
  }
  for (Candidate& candidate : candidates) {
    if (candidate.kind.type != wanted.type && candidate.kind.builtIn != FileKind::BuiltIn::Template)
      order.push_back(&candidate);
  }
  for (Candidate* candidate : order) {
    Entry& entry = state.cache[candidate->file];
    entry.kind = candidate->kind;
    if (!entry.resource) {
      entry.resource = MakeResource(*normalized, *candidate);
      if (!entry.resource) {
        // Erasing lets the next load retry the file. The entry reference dangles from here on,
        // hence the continue.
        state.cache.erase(candidate->file);
        continue;
      }
      // Set once, at the first load: a later request in different letter case gets the same object
      // with the first spelling.
      entry.resource->SetPath(*normalized);
    }
    // A resource that is not accepted stays cached for a later load that asks for its type.
    if (wanted.accepts(entry.resource.get())) return entry.resource.get();
  }
  Log::Error("[Resources] '{}' is a {}, not a {}", path, candidates.front().kind.name, wanted.name);
  return nullptr;
}

// Loads a file from any location into an object the caller owns. Nothing is cached, so each call
// makes a new one.
std::unique_ptr<Resource> Resources::LoadFile(std::string_view path, const std::filesystem::path& file,
                                              const Wanted& wanted) {
  State& state = Shared();
  const Registered* registered = nullptr;
  // The loader is picked by the wanted type; the file's extension plays no part.
  for (const auto& [extension, candidate] : state.loaders) {
    if (candidate.type == wanted.type) {
      registered = &candidate;
      break;
    }
  }
  const bool builtInKind = wanted.type == std::type_index(typeid(TextAsset)) ||
                           wanted.type == std::type_index(typeid(SceneFile)) ||
                           wanted.type == std::type_index(typeid(Resource));
  if (registered == nullptr && !builtInKind) {
    Log::Error("[Resources] No loader makes a {}; '{}' ({}) is not loaded", wanted.name, path, file.string());
    return nullptr;
  }
  std::unique_ptr<Resource> made;
  if (registered != nullptr) {
    SafeInvoke(fmt::format("the loader of {}", file.string()), [&] {
      made = registered->loader(ResourceFile{path, file});
    });
  } else {
    std::optional<std::string> contents = ReadWholeFile(file, "[Resources]");
    if (!contents) {
      Log::Error("[Resources] '{}' ({}) cannot be read", path, file.string());
      return nullptr;
    }
    // A file starting with {"scene": ...} becomes text when a TextAsset is wanted and a SceneFile
    // when a SceneFile or Resource is. Any other content becomes text, except that a wanted
    // SceneFile is refused.
    const bool wantsText = wanted.type == std::type_index(typeid(TextAsset));
    if (!wantsText && FirstKey(*contents) == "scene") {
      try {
        made = std::make_unique<SceneFile>((*Json::JToken::Parse(*contents))["scene"]);
      } catch (const std::exception& error) {
        Log::Error("[Resources] The scene file '{}' ({}) is not valid JSON: {}", path, file.string(),
                   error.what());
        return nullptr;
      }
    } else if (wanted.type == std::type_index(typeid(SceneFile))) {
      Log::Error("[Resources] '{}' ({}) is not a scene file", path, file.string());
      return nullptr;
    } else {
      made = std::make_unique<TextAsset>(std::move(*contents));
    }
  }
  if (!made || !wanted.accepts(made.get())) {
    Log::Error("[Resources] '{}' ({}) could not be loaded as {}", path, file.string(), wanted.name);
    return nullptr;
  }
  // Kept as the caller spelled it, without the normalization LoadResource applies.
  made->SetPath(std::string(path));
  return made;
}

void Resources::AddLoader(std::initializer_list<std::string_view> extensions, std::type_index type,
                          std::string typeName, ResourceLoader loader) {
  State& state = Shared();
  for (std::string_view extension : extensions) {
    std::string key = LowerAscii(extension);
    // "PNG" and ".png" both end up as ".png", matching what Extension() returns.
    if (!key.starts_with('.')) key.insert(key.begin(), '.');
    // A later registration for the same extension replaces the earlier one. Each extension gets
    // its own copy of the loader.
    state.loaders.insert_or_assign(key, Registered{type, typeName, loader});
  }
}

// Queues the call for the next frame of the current runtime. On false the call was not queued and
// will not run, so the caller has to answer by itself.
bool Resources::Later(std::function<void()> call) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) {
    Log::Error("[Resources] LoadAsync without a runtime: answered at once with null");
    return false;
  }
  runtime->Delayed().NextFrame(std::move(call));
  return true;
}

// Takes the full name with extension and has no fallback for letter case. Failures come back as
// text in the result's second field.
StreamingAsset Resources::ReadStreamingAsset(std::string_view path) {
  const std::optional<std::string> normalized = NormalizeResourcePath(path);
  if (!normalized) return StreamingAsset{{}, fmt::format("'{}' is not a valid streaming asset path", path)};
  // Normalizing first matters: the path operator / discards its left side when the right one is
  // absolute, which would leave the folder.
  const std::filesystem::path file = Folder() / "StreamingAssets" / *normalized;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return StreamingAsset{{}, fmt::format("'{}' is not among the streaming assets", *normalized)};
  std::optional<std::string> contents = ReadWholeFile(file, "[Resources]");
  if (!contents) return StreamingAsset{{}, fmt::format("'{}' cannot be read", *normalized)};
  return StreamingAsset{std::move(*contents), {}};
}

// Also makes the next lookup scan the folder again, so files added since are found. Registered
// loaders stay.
void Resources::UnloadAll() {
  State& state = Shared();
  DropCache(state);
  if (state.index) state.index->Invalidate();
}

}  // namespace Engine
