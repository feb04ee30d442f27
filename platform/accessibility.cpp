#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <unordered_set>
#include <vector>

namespace platform {
namespace {

class quiet_description;

std::unordered_set<quiet_description*>& quiet_descriptions()
{
    // Kept to the end of the process: the last descriptions go with the application's cache.
    static auto* made = new std::unordered_set<quiet_description*>;
    return *made;
}

// Describes nothing: no role, no text, no children.
class quiet_description final : public QAccessibleObject {
public:
    explicit quiet_description(QObject* object) : QAccessibleObject(object) { quiet_descriptions().insert(this); }
    ~quiet_description() override { quiet_descriptions().erase(this); }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// Drops the empty descriptions when accessibility is switched on: the full ones are made as asked.
class activation_watch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active) return;
        const std::vector<quiet_description*> quiet(quiet_descriptions().begin(), quiet_descriptions().end());
        for (quiet_description* description : quiet)
            if (const QAccessible::Id id = QAccessible::uniqueId(description)) QAccessible::deleteAccessibleInterface(id);
    }
};

// A control described with its kind's role and value.
struct described_kind {
    const QMetaObject* kind;
    QAccessible::Role role;
    accessible_value value;
};

std::vector<described_kind>& described_kinds()
{
    static auto* kinds = new std::vector<described_kind>;
    return *kinds;
}

class control_description final : public QAccessibleWidget {
public:
    control_description(QWidget* control, const described_kind& kind) : QAccessibleWidget(control, kind.role), value_(kind.value) {}
    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Value) return value_(*widget());
        return QAccessibleWidget::text(text);
    }

private:
    accessible_value value_;
};

bool quiet_while_inactive = false;

// The one factory of the layer, asked before the widgets' own: while nothing listens an empty
// description (where asked for), else the full one of a control that draws itself, else Qt's own.
QAccessibleInterface* describe(const QString& class_name, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (!QAccessible::isActive()) return quiet_while_inactive ? new quiet_description(object) : nullptr;
    for (const described_kind& kind : described_kinds())
        if (class_name == QLatin1String(kind.kind->className()))
            return new control_description(static_cast<QWidget*>(object), kind);
    return nullptr;
}

// Factories installed later are asked first: installed once, when first needed, it comes after the
// widgets' own (the application object makes those).
void install_factory()
{
    static const bool installed = (QAccessible::installFactory(describe), true);
    (void)installed;
}

}  // namespace

void describe_controls(const QMetaObject& kind, QAccessible::Role role, accessible_value value)
{
    install_factory();
    for (const described_kind& known : described_kinds())
        if (known.kind == &kind) return;
    described_kinds().push_back({&kind, role, value});
}

void quiet_accessibility_while_inactive()
{
    if (quiet_while_inactive || !QCoreApplication::instance()) return;
    quiet_while_inactive = true;
    install_factory();
    static activation_watch watch;
    QAccessible::installActivationObserver(&watch);
}

}  // namespace platform
