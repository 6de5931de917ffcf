/*
 * Turns a package's element into a live widget with its children, controllers and transitions.
 * Build lists the element and the items it extends as layers, innermost first, settles the
 * parameters, makes one widget and then runs over the layers in that order, so that an outer layer
 * overrides an inner one. Controllers come before children and children before attributes, because
 * the later steps look the earlier ones up by name. Each child gets a Builder of its own, one
 * level deeper. A Mistake is reported on its element and ends only the step it occurs in.
 */
#include "engine/gui/package/Builder.h"

#include <ranges>

#include "engine/gui/Gui.h"
#include "engine/gui/package/Package.h"
#include "engine/gui/package/Script.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

constexpr int deepestNesting = 48;

// The preset is an attribute that Build sets before those of the layers, so that the package can
// override it.
struct Kind {
    std::string_view tag;
    std::unique_ptr<Widget> (*make)();
    std::string_view presetKey{}, presetValue{};
};

template <class T>
std::unique_ptr<Widget> New() {
    return std::make_unique<T>();
}

constexpr Kind kinds[] = {
    {"component", New<Component>},
    {"group", New<Component>},
    {"row", New<Component>, "layout", "row"},
    {"column", New<Component>, "layout", "column"},
    {"flow", New<Component>, "layout", "flow"},
    {"space", New<Widget>, "size", "*,*"},
    {"text", New<Text>},
    {"input", New<TextInput>},
    {"image", New<Image>},
    {"rect", New<Graph>},
    {"occluder", New<Occluder>},
    {"holder", New<Holder>},
    {"label", New<Label>},
    {"button", New<Button>},
    {"progress", New<ProgressBar>, "value", "0"},
    {"scroll", New<ScrollPane>},
    {"list", New<List>},
    {"dropdown", New<Dropdown>},
};

const Kind* FindKind(std::string_view tag) {
    const auto* found = std::ranges::find(kinds, tag, &Kind::tag);
    return found == std::end(kinds) ? nullptr : found;
}

// Items carry their own parameters and scope; an element without a url is a use, which reads those
// of the XML around it.
bool IsItem(const Element& element) { return !element.url.empty(); }

const Element& BaseOf(const Element& element) {
    const std::string_view from = element["from"];
    const Element* base =
        from.empty() ? element.package->FindItem(element.tag) : FindItemByUrl(ItemUrl(from, element.tag));
    // An item may extend the theme's item of the same name.
    if (base == &element) base = FindItemByUrl(ItemUrl(Packages::theme, element.tag));
    if (!base) throw Mistake("there is no such kind or item");
    return *base;
}

void Reporting(const Element& element, std::string_view subject, const auto& action) {
    try {
        action();
    } catch (const Mistake& mistake) {
        element.Report(subject.empty() ? mistake.what() : fmt::format("{}: {}", subject, mistake.what()));
    }
}

// With w=40 and h=20, "$w,$h" becomes "40,20". A name takes in all the letters and digits that
// follow the sign.
std::string Substituted(std::string_view text, const auto& parameters) {
    const auto inName = [](unsigned char c) { return std::isalnum(c); };
    std::string result;
    for (size_t sign; (sign = text.find('$')) != text.npos;) {
        const std::string_view name(text.begin() + sign + 1,
                                    std::find_if_not(text.begin() + sign + 1, text.end(), inName));
        result += text.substr(0, sign);
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) {
            (result += '$') += name;
        } else if (const auto found = parameters.find(name); found != parameters.end()) {
            result += found->second;
        } else {
            throw Mistake("there is no parameter \"{}\"", name);
        }
        text.remove_prefix(sign + 1 + name.size());
    }
    return result += text;
}

// Names go before numbers: a page called "2" is found by its name even if it stands first.
int PageOf(const Controller& controller, std::string_view page) {
    int index = controller.IndexOf(page);
    if (index < 0) index = static_cast<int>(ParseNumber(page).value_or(-1));
    if (index < 0 || index >= controller.PageCount()) {
        throw Mistake("the controller \"{}\" has no page \"{}\"", controller.Name(), page);
    }
    return index;
}

template <class T>
T& As(Widget& widget, std::string_view what) {
    if (auto* typed = dynamic_cast<T*>(&widget)) return *typed;
    throw Mistake("this kind of widget cannot have {}", what);
}

// Follows "a:b:key" from `start`, and leaves the bare key.
Widget& Reach(Widget& start, std::string_view& key) {
    const auto [name, rest] = Cut(key, ':');
    if (rest.empty()) return start;
    Widget* child = As<Component>(start, "children").Find(name);
    if (!child) throw Mistake("there is no child \"{}\"", name);
    key = rest;
    return Reach(*child, key);
}

}  // namespace

// An item needs no parameters or scope from outside: GatherLayers points it at this Builder's own
// parameters, and Build makes the new widget its scope.
Widget* Builder::BuildItem(const Element& item) { return Builder(0).Build({&item, nullptr, nullptr}, nullptr); }

Widget* Builder::Build(const Layer& use, Component* parent) {
    Reporting(*use.element, {}, [&] {
        GatherLayers(use);
        GatherParameters();
        Instantiate();
    });
    if (!widget) return nullptr;

    widget->declaredBy = use.scope;
    // Joined before its attributes are set, so that ControllerNamed can climb from it through its
    // parents.
    if (parent) parent->AddChild(widget);
    for (Layer& layer : layers) {
        // What an item's XML declares looks for controllers in the widget made from it, while a
        // use keeps the scope it was written in.
        if (IsItem(*layer.element)) layer.scope = widget->AsComponent();
        Reporting(*layer.element, "controllers", [&] { AddControllers(layer); });
    }
    for (const Layer& layer : layers) AddChildren(layer);
    if (const Kind& kind = *FindKind(layers.front().element->tag); !kind.presetKey.empty()) {
        widget->SetAttribute(kind.presetKey, Value(kind.presetValue, *widget->package));
    }
    for (const Layer& layer : layers) SetAttributes(layer, *layer.element);
    widget->OnConstruct();
    return widget;
}

void Builder::GatherLayers(const Layer& use) {
    layers = {use};
    // For a use of "ok", an item that extends "base", itself a button, the order becomes base, ok,
    // use. The front ends up as the element whose tag is a built-in kind, which Instantiate relies
    // on.
    while (!FindKind(layers.front().element->tag) && std::ssize(layers) + depth < deepestNesting) {
        layers.insert(layers.begin(), {&BaseOf(*layers.front().element), nullptr, nullptr});
    }
    if (std::ssize(layers) + depth >= deepestNesting) throw Mistake("an item extends or contains itself");
    for (Layer& layer : layers) {
        if (IsItem(*layer.element)) layer.parameters = &parameters;
    }
}

void Builder::GatherParameters() {
    for (const Layer& layer : layers) {
        for (const auto& [key, value] : layer.element->attributes) {
            // Read ahead of the other attributes because SetPerPage needs it whatever their order;
            // the outermost layer that has one wins.
            if (key == "tween") tweenSeconds = Value(value, *layer.element->package).Number();
            // A layer's attributes are gone through before its own declarations, so they count as
            // arguments only for parameters of the layers inside it.
            if (const auto found = parameters.find(key); found != parameters.end()) {
                // A use's text refers to the finished parameters of the XML around it. An item's
                // refers to this map, which is still being filled, so it waits for the pass at the
                // end.
                found->second = IsItem(*layer.element) ? value : Substituted(value, *layer.parameters);
            }
        }
        for (std::string_view declaration : Words((*layer.element)["params"])) {
            const auto [name, preset] = Cut(declaration, '=');
            parameters[std::string(name)] = preset;
            // Points into `layers`, which must not grow after this. If two layers declare a name,
            // the outer preset replaces the value, yet the innermost stays as the declaring layer.
            declaringLayers.emplace(name, &layer);
        }
    }
    // An item may hand one of its own parameters to the item that it extends.
    for (auto& [name, value] : parameters) value = Substituted(value, parameters);
}

// A parameter may share its name with an attribute, which the layer that declares it can still set: color="$color".
bool Builder::IsArgument(const Layer& layer, std::string_view attribute) const {
    const auto found = declaringLayers.find(attribute);
    // Addresses within `layers` rise from inner to outer. If layer 1 declares color, a color in
    // layer 2 is an argument, while one in layer 1 sets the attribute.
    return found != declaringLayers.end() && found->second < &layer;
}

void Builder::Instantiate() {
    const Kind& kind = *FindKind(layers.front().element->tag);
    const Packages::Factory* bound = nullptr;
    std::string_view url;
    for (const Layer& layer : layers) {
        if (!IsItem(*layer.element)) continue;
        url = layer.element->url;
        if (const auto* factory = Packages::I().FactoryFor(url)) bound = factory;
    }
    const Element& outermost = *layers.back().element;
    widget = Root::I().Adopt(bound ? (*bound)() : kind.make());
    widget->url = url;
    widget->package = outermost.package;
    // An item used without a name goes by its own.
    widget->name = outermost["name"].empty() && !url.empty() ? outermost.tag : outermost["name"];
}

void Builder::AddControllers(const Layer& layer) {
    const std::string declarations = Substituted((*layer.element)["controllers"], *layer.parameters);
    for (std::string_view declaration : Words(declarations)) {
        const auto [name, list] = Cut(declaration, ':');
        const auto names = Split(list, ',');
        std::vector<std::string> pages(names.begin(), names.end());
        if (list.empty()) throw Mistake("\"{}\" needs its pages, as in {}:2 or {}:off,on", name, name, name);
        // "tab:3" makes three pages without names, and a count below 1 makes one.
        if (const auto count = ParseNumber(list)) pages.assign(static_cast<size_t>(std::max(*count, 1.f)), {});
        auto& owner = As<Component>(*widget, "controllers");
        if (owner.FindController(name)) throw Mistake("it has the controller \"{}\" already", name);
        owner.AddController(std::string(name), std::move(pages));
    }
}

void Builder::AddChildren(const Layer& layer) {
    for (const Element& child : layer.element->children) {
        Reporting(child, {}, [&] {
            auto& parent = As<Component>(*widget, "children");
            if (child.tag == "transition") return AddTransition(layer, child);
            // The child's own texts may use this layer's parameters, and its conditions this
            // layer's controllers.
            Builder(depth + 1).Build({&child, layer.parameters, layer.scope}, &parent);
        });
    }
}

void Builder::AddTransition(const Layer& layer, const Element& element) {
    const Package& package = *element.package;
    // A missing parameter throws before the transition of that name is erased, so the earlier one
    // stays.
    auto script = package.ScriptOf(Substituted(element["do"], *layer.parameters));
    // An outer layer replaces the transition of an inner one.
    std::erase_if(widget->transitions, [&](const auto& t) { return !t->name.empty() && t->name == element["name"]; });
    Transition* transition =
        widget->AddTransition(std::make_unique<Transition>(*widget, std::string(element["name"]), std::move(script)));

    for (const auto& [key, text] : element.attributes) {
        if (key == "loop") {
            transition->loops = Value(text, package).Flag();
        } else if (key == "auto") {
            transition->automatic = Value(text, package).Flag();
        } else if (key == "on") {
            const auto [name, change] = Cut(text, '=');
            Controller& controller = ControllerNamed(layer, *widget, name);
            const auto pages = Split(change, '>');
            // "tab=0>1" plays on the way from 0 to 1 alone, "tab=1" on reaching 1 from any other
            // page, for which `from` is -1.
            const int from = pages.size() > 1 ? PageOf(controller, pages.front()) : -1;
            const int to = PageOf(controller, pages.back());
            // `last` starts at the present page, so a first call with that page plays nothing.
            controller.Drive(transition, [=, last = controller.Index()](int page) mutable {
                const int before = std::exchange(last, page);
                if (page != before && page == to && (from < 0 || from == before)) transition->Play();
            });
        } else if (key != "name" && key != "do") {
            throw Mistake("there is no attribute \"{}\"", key);
        }
    }
}

void Builder::SetAttributes(const Layer& layer, const Element& source) {
    constexpr std::string_view structural[] = {"name", "from", "params", "controllers", "tween"};
    for (const auto& [attribute, raw] : source.attributes) {
        if (std::ranges::count(structural, attribute) || IsArgument(layer, attribute)) continue;
        Reporting(source, attribute, [&] {
            const std::string text = Substituted(raw, *layer.parameters);
            const Value value(text, *source.package);
            if (attribute == "style") {
                for (std::string_view name : Words(text)) {
                    const Element* style = source.package->FindStyle(name);
                    if (!style || style == &source) throw Mistake("there is no style \"{}\"", name);
                    // A style's texts take the parameters of the layer that uses it, but their
                    // bare names are looked up in the style's own package.
                    SetAttributes(layer, *style);
                }
                return;
            }
            std::string_view path = attribute;
            Widget& target = Reach(*widget, path);
            const auto [key, controller] = Cut(path, '.');
            if (!controller.empty()) {
                // "color.tab" with "red|blue" gives the colour one value for each page of tab.
                return SetPerPage(target, key, ControllerNamed(layer, target, controller), value, source);
            }
            Apply(layer, target, key, value);
            plainValues[{&target, std::string(key)}] = text;
        });
    }
}

void Builder::Apply(const Layer& layer, Widget& target, std::string_view key, const Value& value) {
    if (key == "if") {
        for (std::string_view condition : Words(value.text)) ShowOnPages(layer, target, condition);
    } else if (key == "page") {
        LinkPage(layer, target, value.text);
    } else {
        Set(target, key, value);
    }
}

// A controller can call this long after the Builder is gone, so it must not use the Builder's
// members.
void Builder::Set(Widget& start, std::string_view key, const Value& value) {
    Widget& target = Reach(start, key);
    if (key == "pages") {
        for (std::string_view choice : Words(value.text)) {
            const auto [name, page] = Cut(choice, '=');
            Controller* controller = As<Component>(target, "pages").FindController(name);
            if (!controller) throw Mistake("it has no controller \"{}\"", name);
            controller->SetIndex(PageOf(*controller, page));
        }
    } else if (key == "play") {
        auto loop = std::make_unique<Transition>(target, std::string(), value.package.ScriptOf(value.text));
        loop->loops = loop->automatic = true;
        target.AddTransition(std::move(loop));
    } else if (!target.SetAttribute(key, value)) {
        throw Mistake("this kind of widget has no such attribute");
    }
}

void Builder::SetPerPage(Widget& target, std::string_view key, Controller& controller, const Value& value,
                         const Element& source) {
    std::vector<std::string> texts;
    for (std::string_view text : Split(value.text, '|')) {
        const auto plain = plainValues.find({&target, std::string(key)});
        // With a plain value of 10, "|20" gives 10 on page 0 and 20 on page 1. Only plain values
        // set earlier are known.
        texts.emplace_back(text.empty() && plain != plainValues.end() ? plain->second : text);
    }
    if (std::ssize(texts) > controller.PageCount()) throw Mistake("it has more values than the controller has pages");

    const NumberProperty* gliding = tweenSeconds > 0 ? NumberProperty::Find(key) : nullptr;
    // Runs when the controller changes page, after the Builder is gone: hence the copies of the
    // texts, and hence `source` must outlive this link.
    controller.Drive(&target, [&target, &source, texts, gliding, key = std::string(key), seconds = tweenSeconds,
                               glide = engine::Tween()](int page) mutable {
        Reporting(source, key, [&] {
            // Pages past the last text repeat it: with "a|b", page 2 gets b.
            const Value now(texts[std::clamp<int>(page, 0, std::ssize(texts) - 1)], *source.package);
            // Stopped first, or a glide still under way would write over the new value.
            glide.Kill();
            if (!gliding || !Root::I().pageTweens || !target.OnStage()) return Set(target, key, now);
            // The root owns the tween, so that it arrives even if the widget goes back to a pool on the way.
            const auto set = [gliding, weak = Weak(&target)](float number) {
                if (weak) gliding->set(*weak.Get(), number);
            };
            // Starts from the present value, so a change in mid-glide goes on from where it has
            // got to.
            glide = engine::TweenValue(&Root::I(), gliding->get(target), now.Number(), seconds, set);
            glide.SetEase(engine::Ease::OutQuad).SetUnscaled();
        });
    });
}

void Builder::ShowOnPages(const Layer& layer, Widget& target, std::string_view condition) {
    auto [name, list] = Cut(condition, '=');
    // "tab!=0" is cut at the equals sign, which leaves the "!" on the name.
    const bool except = name.ends_with('!');
    name.remove_suffix(except);
    Controller& controller = ControllerNamed(layer, target, name);
    std::vector<int> pages;
    for (std::string_view page : Split(list, ',')) pages.push_back(PageOf(controller, page));
    // Each condition has its own flag, so that several on one widget must all hold for it to show.
    controller.Drive(&target, [&target, pages, except, hiding = false](int page) mutable {
        target.HideFor(hiding, (std::ranges::count(pages, page) > 0) == except);
    });
}

void Builder::LinkPage(const Layer& layer, Widget& target, std::string_view link) {
    const auto [name, page] = Cut(link, '=');
    Controller& controller = ControllerNamed(layer, target, name);
    // A list follows the controller as a whole and ignores the page; a button stands for one page.
    if (auto* list = dynamic_cast<List*>(&target)) return list->Link(controller);
    As<Button>(target, "a page").Link(controller, PageOf(controller, page));
}

Controller& Builder::ControllerNamed(const Layer& layer, Widget& near, std::string_view name) const {
    // The scope comes first, so a controller of the surrounding XML wins over one of the same name
    // inside the item used.
    Controller* found = layer.scope ? layer.scope->FindController(name) : nullptr;
    for (Widget* holder = &near; !found && holder; holder = holder->parent) {
        if (const Component* component = holder->AsComponent()) found = component->FindController(name);
    }
    if (!found) throw Mistake("there is no controller \"{}\"", name);
    return *found;
}

// Takes each transition in the tree through Play and Finish in one go, looping ones too, with no
// frame between.
void Builder::Rehearse(Widget& widget) {
    widget.Walk([](Widget& each) {
        for (const auto& transition : each.transitions) {
            transition->Play();
            transition->Finish();
        }
    });
}

}  // namespace gui
