#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

// Formulas as the lesson writes them, so that its tables and task options can be
// checked over 0 and 1: the points' symbols (¬ ∧ ∨ ⊕ ↑ ↓ → ↔, and xy for x ∧ y)
// and the task files' words (НЕ, И, ИЛИ, И-НЕ, ИЛИ-НЕ, "+" for ⊕, "|" for ↑).
// Negation binds first, then products, then ∨, then ⊕ ↑ ↓, then → ↔.
namespace material {

struct Node;

class Formula {
public:
    // Variables are Latin letters, each with optional digits (x, x1); adjacent
    // letters are a product (xy). Nothing on failure, e.g. for a column called "Л".
    static std::optional<Formula> parse(const QString &text);

    bool value(const std::map<QString, bool> &values) const;
    // The variables it uses, sorted.
    QStringList variables() const;

    // Its values over the sets of vars in ascending order (00, 01, 10, 11 for
    // two): bit i holds the value on set i, the first variable the highest digit.
    std::uint32_t table(const QStringList &vars) const;

private:
    std::shared_ptr<const Node> root_;
};

// The values of vars on set i of the ascending order.
std::map<QString, bool> setOf(const QStringList &vars, unsigned i);

}  // namespace material
