/*
 * Reads baked skeletons from JSON and looks up their parts by name. FindSkeleton tries the cache
 * first, then parses the file and caches the result; LoadSkeleton also reports a missing one.
 * Parse reads bones, slots, attachments and animations in that order, because each refers by index
 * to earlier ones, and it rejects indices out of range, as Skeleton uses them unchecked. During
 * playback ValueAt works out a track's value from its keys.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/ResourceCache.h"
#include "engine/base/Files.h"
#include "engine/base/Global.h"
#include "engine/base/Json.h"
#include "engine/draw/Picture.h"
#include "engine/math/Ease.h"

namespace engine {

namespace {

using Data = SkeletonData;

constexpr const char* extension = ".skeleton.json";

// The members of one JSON object, each with the value it has when left out.
struct Fields {
    // Only a reference: the parsed document must outlive the Fields made from it.
    const JsonValue& object;

    float Number(std::string_view name, float otherwise = 0) const {
        const JsonValue* value = object.Find(name);
        return value ? static_cast<float>(value->AsDouble()) : otherwise;
    }
    std::string Text(std::string_view name) const {
        const JsonValue* value = object.Find(name);
        return value && !value->IsNull() ? value->AsString() : "";
    }
    std::span<const JsonValue> List(std::string_view name) const {
        const JsonValue* value = object.Find(name);
        return value ? std::span(value->Items()) : std::span<const JsonValue>();
    }
    // From `least` up to, but not including, `count`.
    int Index(std::string_view name, size_t count, int least = 0) const {
        // A member left out counts as `least`, and is checked too: a slot without a bone gets bone
        // 0, which throws if there are no bones.
        return CheckedIndex(name, Number(name, static_cast<float>(least)), count, least);
    }

    static int CheckedIndex(std::string_view name, float value, size_t count, int least) {
        // Compared as floats before the cast, since casting a float that does not fit an int is
        // undefined. Fractions are cut off: 2.7 with a count of 3 gives 2.
        if (value < static_cast<float>(least) || value >= static_cast<float>(count)) {
            throw std::runtime_error(fmt::format("{} {} is out of range", name, value));
        }
        return static_cast<int>(value);
    }
};

float NumberAt(const JsonValue& array, size_t index) {
    if (index >= array.Items().size()) throw std::runtime_error("a list of numbers is too short");
    return static_cast<float>(array.Items()[index].AsDouble());
}

Data::Property ReadProperty(const std::string& name) {
    // In the order of Property, as the position found here is cast to it. A new property has to go
    // into both at the same place.
    constexpr std::string_view names[] = {"x",     "y",   "rotation", "scaleX", "scaleY",
                                          "alpha", "red", "green",    "blue",   "attachment"};
    const auto* found = std::ranges::find(names, name);
    if (found == std::end(names)) throw std::runtime_error("unknown property " + name);
    return static_cast<Data::Property>(found - names);
}

// Leaves the attachment at -1, because attachments are read after the slots; Parse fills it in
// later.
Data::Slot ReadSlot(Fields fields, const Data& data) {
    Data::Slot slot{.name = fields.Text("name"), .bone = fields.Index("bone", data.bones.size())};
    if (const JsonValue* color = fields.object.Find("color")) {
        slot.color = {NumberAt(*color, 0), NumberAt(*color, 1), NumberAt(*color, 2), NumberAt(*color, 3)};
    }
    if (const JsonValue* additive = fields.object.Find("additive")) slot.additive = additive->AsBool();
    return slot;
}

Data::Track ReadTrack(Fields fields, const Data& data) {
    // Counts on OutBack being the last Curve.
    constexpr size_t curveCount = static_cast<size_t>(Data::Curve::OutBack) + 1;
    Data::Track track{.property = ReadProperty(fields.Text("property"))};
    // The property must be known first: it decides whether the target is an index into the bones
    // or the slots.
    track.target = fields.Index("target", track.MovesBone() ? data.bones.size() : data.slots.size());
    // A key is a list of time, value and an optional curve number: [0.5, 10, 2] reaches 10 at 0.5
    // and leaves it by InQuad. Without the third number the curve is Linear.
    for (const JsonValue& key : fields.List("keys")) {
        const float value = NumberAt(key, 1);
        int curve = key.Items().size() > 2 ? Fields::CheckedIndex("ease", NumberAt(key, 2), curveCount, 0) : 0;
        if (track.property == Data::Property::Attachment) {
            Fields::CheckedIndex("attachment", value, data.attachments.size(), -1);
            // The value is an index, or -1 for nothing, so blending two of them would show
            // unrelated attachments on the way.
            curve = static_cast<int>(Data::Curve::Step);
        }
        track.keys.push_back({NumberAt(key, 0), value, static_cast<Data::Curve>(curve)});
    }
    // ValueAt and RefreshPose read the first key without checking that there is one.
    if (track.keys.empty()) throw std::runtime_error("a track has no keys");
    // ValueAt searches by halves and needs time order. Keys of equal time stay in file order, and
    // from that time on the last of them counts.
    std::ranges::stable_sort(track.keys, {}, &Data::Key::time);
    return track;
}

Data::Animation ReadAnimation(Fields fields, const Data& data) {
    Data::Animation animation{.name = fields.Text("name"), .duration = std::max(0.f, fields.Number("duration"))};
    for (const JsonValue& track : fields.List("tracks")) animation.tracks.push_back(ReadTrack({track}, data));
    for (const JsonValue& item : fields.List("events")) {
        const Fields event{item};
        // An event past the end is moved to the end, so that playback reaches it before the
        // animation completes.
        animation.events.push_back({std::min(event.Number("time"), animation.duration), event.Text("name")});
    }
    // Play's binary search and Advance's walk through the events both rely on this order.
    std::ranges::stable_sort(animation.events, {}, &Data::Event::time);
    return animation;
}

// Where names repeat, the first item wins; -1 means none.
template <class Items, class Test>
int IndexWhere(const Items& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

float Data::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value already holds, and after the last key the last value stays.
    if (next == keys.begin()) return next->value;
    const Key& key = next[-1];
    if (next == keys.end() || key.curve == Curve::Step) return key.value;

    // Indexed by Curve. The second entry only fills the place of Step, which has returned above.
    constexpr Ease eases[] = {Ease::Linear, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutSine, Ease::OutBack};
    // The search puts `next` strictly later than `time` and `key` no later, so the divisor is
    // above zero. Linear keys of 10 at 0 and 20 at 2 give t 0.25 and the value 12.5 at 0.5.
    const float t = (time - key.time) / (next->time - key.time);
    return Lerp(key.value, next->value, Eased(eases[static_cast<size_t>(key.curve)], t));
}

bool Data::Animation::HasEvent(std::string_view eventName) const {
    return std::ranges::count(events, eventName, &Event::name) > 0;
}

Data Data::Parse(std::string path, std::string_view json) {
    const JsonValue document = JsonValue::Parse(json);
    const Fields root{document};
    Data data{.path = std::move(path)};

    for (const JsonValue& item : root.List("bones")) {
        const Fields bone{item};
        // The limit is the number of bones read so far, so a parent is always an earlier bone.
        // That rules out cycles and lets RefreshPose work in one pass.
        data.bones.push_back({bone.Text("name"),
                              bone.Index("parent", data.bones.size(), -1),
                              {bone.Number("x"), bone.Number("y")},
                              bone.Number("rotation"),
                              {bone.Number("scaleX", 1), bone.Number("scaleY", 1)}});
    }
    for (const JsonValue& item : root.List("slots")) data.slots.push_back(ReadSlot({item}, data));
    for (const JsonValue& item : root.List("attachments")) {
        const Fields piece{item};
        data.attachments.push_back(
            {piece.Index("slot", data.slots.size()), piece.Text("name"), LoadPicture(piece.Text("picture")),
             Rect::Around({piece.Number("x"), piece.Number("y")}, {piece.Number("width"), piece.Number("height")})});
    }
    // A second pass, because attachments refer to slots by index and slots to attachments by name.
    // A name not found gives -1, and the slot starts out empty.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string shown = Fields{root.List("slots")[i]}.Text("attachment");
        if (!shown.empty()) data.slots[i].attachment = data.FindAttachment(static_cast<int>(i), shown);
    }
    for (const JsonValue& item : root.List("animations")) data.animations.push_back(ReadAnimation({item}, data));
    return data;
}

int Data::FindBone(std::string_view name) const {
    return IndexWhere(bones, [&](const Bone& bone) { return bone.name == name; });
}

int Data::FindSlot(std::string_view name) const {
    return IndexWhere(slots, [&](const Slot& slot) { return slot.name == name; });
}

int Data::FindAttachment(int slot, std::string_view name) const {
    return IndexWhere(attachments, [&](const Attachment& piece) { return piece.slot == slot && piece.name == name; });
}

const Data::Animation* Data::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    // Points into the vector, so the animations must not be changed while a Skeleton holds the
    // result.
    return found == animations.end() ? nullptr : &*found;
}

const SkeletonData* FindSkeleton(std::string_view path) {
    auto& cache = Global<ResourceCache<Data>>();
    if (const Data* data = cache.Find(path)) return data;

    const auto text = ReadFile(ContentPath(std::string(path) + extension));
    // Nothing is cached for a file that cannot be read, so a later call tries again.
    if (!text) return nullptr;
    Data data{.path = std::string(path)};
    try {
        // If Parse throws, the assignment never happens and `data` keeps only its path. That empty
        // skeleton is cached below, so the damage is logged once and callers still get a valid
        // pointer.
        data = Data::Parse(data.path, *text);
    } catch (const std::runtime_error& error) {
        LogError("the skeleton \"{}\" is damaged: {}", path, error.what());
    }
    return cache.Add(path, std::make_unique<Data>(std::move(data)));
}

const SkeletonData* LoadSkeleton(std::string_view path) {
    const Data* data = FindSkeleton(path);
    if (!data) Global<ResourceCache<Data>>().ReportMissing("skeleton", path);
    return data;
}

std::vector<std::string> SkeletonPaths(std::string_view prefix) {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a content folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath(), error)) {
        // The generic form has forward slashes on every platform, so prefixes and the returned
        // paths look the same everywhere.
        const std::string file = entry.path().lexically_relative(ContentPath()).generic_string();
        if (file.starts_with(prefix) && file.ends_with(extension))
            paths.push_back(file.substr(0, file.rfind(extension)));
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine
