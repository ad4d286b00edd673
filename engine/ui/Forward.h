/*
 * Lets headers name the toolkit's types in pointers and references without including their
 * definitions, which keeps include cycles away. Code that creates one or uses its members still
 * needs the defining header.
 */
#pragma once
// Forward declarations of the UI toolkit's types.

namespace engine {

struct Affine;
struct ClickReport;
struct DrawContext;
struct EventContext;
struct KeyEvent;
struct LayeredItem;
struct TransitionItem;
class ColorMarkup;
class Controller;
class EventListener;
class GButton;
class GComponent;
class GGraph;
class GImage;
class GList;
class GLoader;
class GObject;
class GObjectRef;
class GProgressBar;
class GRoot;
class GTextField;
class GTween;
class GTweener;
class Gear;
class KeyDispatcher;
class ObjectBuilder;
class PackageItem;
class PackageRegistry;
class Timers;
class TouchDispatcher;
class Transition;
class TweenManager;
class UIContext;
class UIPackage;

} // namespace engine
