/*
 * Parses the text of a transition into timed steps and computes the values they pass through.
 * ParseScript has a Parser split the text at semicolons and expand stock transitions in place, so
 * the finished Script is flat. Order then sorts the steps and marks the opening ones, and it must
 * run again whenever starts change, as in Reversed. A step on a NumberProperty runs over time
 * through ValueAt, while other attributes are set at once.
 */
#include "engine/gui/package/Script.h"

#include "engine/gui/Image.h"
#include "engine/gui/package/Package.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

using engine::Ease;

// The text itself is depth 0, so eight levels of stock transitions may nest and a ninth is taken
// for a cycle.
constexpr int deepestStock = 8;

Ease EaseNamed(const Value& word) {
    if (const auto exact = engine::ParseEase(word.text)) return *exact;
    // In the order of the words below, whose index picks the ease: "back" is 4 and gives OutBack.
    constexpr Ease eases[] = {Ease::OutQuad, Ease::InQuad,    Ease::InOutSine, Ease::Linear,
                              Ease::OutBack, Ease::OutBounce, Ease::OutElastic};
    return eases[word.OneOf<int>({"out", "in", "sine", "linear", "back", "bounce", "elastic"})];
}

// Leaves at least two values, which ValueAt relies on. "0>1" gives 0 and 1. ">1" gives a
// placeholder 0 and 1, starting from the current value. A lone "5" gives 5 and 5, also from the
// current value. An empty part after the first, as in "0>", throws.
void ReadValues(Step& step, const Value& values) {
    step.kind = Step::Kind::Number;
    const auto parts = Split(values.text, '>');
    for (std::string_view part : parts) {
        const bool current = step.values.empty() && part.empty();
        step.fromCurrent |= current;
        step.values.push_back(current ? 0 : values.Part(part).Number());
    }
    if (parts.size() == 1) {
        step.values.push_back(step.values.front());
        step.fromCurrent = true;
    }
}

class Parser {
public:
    explicit Parser(const Package& package) : package(package) {}

    void Read(std::string_view text, const Step& base, int depth) {
        if (depth > deepestStock) throw Mistake("a transition includes itself");
        for (std::string_view line : Split(text, ';')) {
            if (!line.empty()) ReadStep(line, base, depth);
        }
    }

    std::vector<Step> steps;

private:
    // The step arrives as a copy of its base, so a stock transition's steps inherit target and
    // start. If "fade" does "alpha 0>1 0.3 @0.1", then "panel.fade @0.2" yields alpha on "panel",
    // starting at 0.3 and lasting 0.3 seconds.
    void ReadStep(std::string_view line, Step step, int depth) {
        auto words = Words(line);
        // Start words may stand anywhere on the line, and several add up. They go first because
        // the code below counts the remaining words.
        std::erase_if(words, [&](std::string_view word) {
            if (word.starts_with('@')) step.start += Value(word.substr(1), package).Number();
            return word.starts_with('@');
        });
        if (words.empty()) throw Mistake("the step \"{}\" does nothing", line);

        const std::string_view head = words.front();
        const size_t mark = head.find_last_of(".:");
        // Only the last mark separates target from key. A mark at the very front names no target,
        // so ".x" is just "x".
        if (mark != head.npos && mark > 0) {
            step.target += (step.target.empty() ? "" : "/") + std::string(head.substr(0, mark));
        }
        // Without a mark this takes the whole head, since npos + 1 wraps round to 0.
        step.key = head.substr(mark + 1);

        if (words.size() == 1) {
            const Element* stock = package.FindTransition(step.key);
            if (!stock) throw Mistake("there is no stock transition \"{}\"", step.key);
            return Read((*stock)["do"], step, depth + 1);
        }

        step.text = words[1];
        step.property = NumberProperty::Find(step.key);
        if (step.property) {
            // These compare the whole head, not the key, so "panel.wait" is an attribute of
            // "panel" rather than a pause.
            ReadValues(step, Value(words[1], package));
        } else if (head == "wait") {
            step.seconds = Value(words[1], package).Number();
        } else if (head == "sound") {
            step.kind = Step::Kind::Sound;
            step.text = Value(words[1], package).SoundPath();
        } else {
            step.kind = head == "hook" ? Step::Kind::Hook : Step::Kind::Attribute;
        }
        for (std::string_view word : std::span(words).subspan(2)) {
            if (!step.property) throw Mistake("\"{}\" is set at once, so \"{}\" has no meaning", step.key, word);
            if (const auto seconds = ParseNumber(word)) {
                step.seconds = *seconds;
            } else {
                step.ease = EaseNamed(Value(word, package));
            }
        }
        steps.push_back(std::move(step));
    }

    const Package& package;
};

// Steps with the same start keep their order. The opening flags look only at the steps before, so
// they need the sorted list.
void Order(std::vector<Step>& steps) {
    std::ranges::stable_sort(steps, {}, &Step::start);
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        step->opening = step->property && !step->fromCurrent && std::none_of(steps.begin(), step, [&](const Step& s) {
                            return s.property == step->property && s.target == step->target;
                        });
    }
}

}  // namespace

const NumberProperty* NumberProperty::Find(std::string_view name) {
    using Edge = std::optional<float> Widget::Anchors::*;
    // Anchors are written directly, hence the Invalidate. An edge without an anchor reads as 0,
    // and setting it creates the anchor.
    static constexpr auto edge = []<Axis axis, Edge side>(std::string_view key) {
        return NumberProperty{key, [](const Widget& w) { return (w.anchors[axis].*side).value_or(0); },
                              [](Widget& w, float v) {
                                  w.anchors[axis].*side = v;
                                  w.Invalidate();
                              }};
    };
    static constexpr NumberProperty all[] = {
        {"x", [](const Widget& w) { return w.X(); }, [](Widget& w, float v) { w.SetX(v); }},
        {"y", [](const Widget& w) { return w.Y(); }, [](Widget& w, float v) { w.SetY(v); }},
        {"dx", [](const Widget& w) { return w.offset.x; }, [](Widget& w, float v) { w.offset.x = v; }},
        {"dy", [](const Widget& w) { return w.offset.y; }, [](Widget& w, float v) { w.offset.y = v; }},
        {"w", [](const Widget& w) { return w.Width(); }, [](Widget& w, float v) { w.SetWidth(v); }},
        {"h", [](const Widget& w) { return w.Height(); }, [](Widget& w, float v) { w.SetHeight(v); }},
        {"alpha", [](const Widget& w) { return w.alpha; }, [](Widget& w, float v) { w.alpha = v; }},
        {"scale", [](const Widget& w) { return w.scale.y; }, [](Widget& w, float v) { w.SetScale(v); }},
        {"scaleX", [](const Widget& w) { return w.scale.x; }, [](Widget& w, float v) { w.scale.x = v; }},
        {"scaleY", [](const Widget& w) { return w.scale.y; }, [](Widget& w, float v) { w.scale.y = v; }},
        {"rotation", [](const Widget& w) { return w.rotation; }, [](Widget& w, float v) { w.rotation = v; }},
        {"amount",
         [](const Widget& w) {
             // On a widget that is no Image the amount reads as 1 and setting it does nothing.
             const auto* image = dynamic_cast<const Image*>(&w);
             return image ? image->FillAmount() : 1;
         },
         [](Widget& w, float v) {
             if (auto* image = dynamic_cast<Image*>(&w)) image->SetFillAmount(v);
         }},
        edge.operator()<Horizontal, &Widget::Anchors::start>("left"),
        edge.operator()<Horizontal, &Widget::Anchors::end>("right"),
        edge.operator()<Vertical, &Widget::Anchors::start>("top"),
        edge.operator()<Vertical, &Widget::Anchors::end>("bottom"),
    };
    // The table is static, so equal names give equal pointers, which Order compares. Null makes
    // ReadStep treat the key as an ordinary attribute.
    const auto* found = std::ranges::find(all, name, &NumberProperty::name);
    return found == std::end(all) ? nullptr : found;
}

// Needs the values of a Number step and a progress from 0 to 1. The legs share the time equally
// and each is eased by itself: with values 0, 10, 4 and progress 0.75, along is 1.5, halfway
// through the leg from 10 to 4.
float Step::ValueAt(float progress, float first) const {
    const size_t legs = values.size() - 1;
    const float along = (backwards ? 1 - progress : progress) * static_cast<float>(legs);
    // At progress 1 the division would point past the last leg, so it is held there.
    const size_t leg = std::min(static_cast<size_t>(along), legs - 1);
    return engine::Lerp(leg == 0 ? first : values[leg], values[leg + 1],
                        engine::Eased(ease, along - static_cast<float>(leg)));
}

Script Script::Reversed() const {
    // Copied back to front, so that steps that end up with the same start also run in the opposite
    // order.
    Script reversed{{steps.rbegin(), steps.rend()}, duration, package};
    for (Step& step : reversed.steps) {
        // The old end becomes the new start. In a script of 1 second, a step from 0.2 to 0.5 now
        // runs from 0.5 to 0.8.
        step.start = duration - step.start - step.seconds;
        step.backwards = true;
        if (step.key == "visible") step.text = step.text == "true" ? "false" : "true";
    }
    Order(reversed.steps);
    return reversed;
}

Script ParseScript(std::string_view text, const Package& package) {
    Parser parser(package);
    parser.Read(text, {}, 0);
    Script script{.steps = std::move(parser.steps), .package = &package};
    Order(script.steps);
    // The step that starts last need not end last, so all are compared. Waits count too, which
    // lets them lengthen a script.
    for (const Step& step : script.steps) script.duration = std::max(script.duration, step.start + step.seconds);
    return script;
}

}  // namespace gui
