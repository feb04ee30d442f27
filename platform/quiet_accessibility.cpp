#include "platform/quiet_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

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

QAccessibleInterface* describe_quietly(const QString&, QObject* object)
{
    if (QAccessible::isActive() || !object || !object->isWidgetType()) return nullptr;
    return new quiet_description(object);
}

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

}  // namespace

void quiet_accessibility_while_inactive()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    // Factories installed later are asked first: this one comes before the widgets' own.
    QAccessible::installFactory(describe_quietly);
    static activation_watch watch;
    QAccessible::installActivationObserver(&watch);
}

}  // namespace platform
