#include "formula.h"

#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace material {

enum class Op { Var, Const, Not, And, Or, Xor, Nand, Nor, Imp, Eq };

struct Node {
    Op op = Op::Const;
    QString name;
    bool constant = false;
    std::shared_ptr<const Node> a, b;
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

enum class Tok { Var, Const, Open, Close, Not, And, Or, Xor, Nand, Nor, Imp, Eq, End };

struct Token {
    Tok kind;
    QString text;
};

bool isCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }
bool isLatin(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

std::optional<std::vector<Token>> tokens(const QString &text)
{
    static const std::map<QChar, Tok> symbols{{u'¬', Tok::Not},  {u'∧', Tok::And}, {u'·', Tok::And},  {u'∨', Tok::Or},
                                              {u'⊕', Tok::Xor},  {u'+', Tok::Xor}, {u'↑', Tok::Nand}, {u'|', Tok::Nand},
                                              {u'↓', Tok::Nor},  {u'→', Tok::Imp}, {u'↔', Tok::Eq},   {u'(', Tok::Open},
                                              {u')', Tok::Close}};
    static const std::map<QString, Tok> words{{QStringLiteral("НЕ"), Tok::Not},
                                              {QStringLiteral("И"), Tok::And},
                                              {QStringLiteral("ИЛИ"), Tok::Or},
                                              {QStringLiteral("И-НЕ"), Tok::Nand},
                                              {QStringLiteral("ИЛИ-НЕ"), Tok::Nor}};
    std::vector<Token> out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (const auto s = symbols.find(c); s != symbols.end()) {
            out.push_back({s->second, QString(c)});
            ++i;
        } else if (c == u'0' || c == u'1') {
            if (i + 1 < text.size() && text.at(i + 1).isDigit())
                return std::nullopt;
            out.push_back({Tok::Const, QString(c)});
            ++i;
        } else if (isLatin(c)) {
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            out.push_back({Tok::Var, text.mid(i, end - i)});
            i = end;
        } else if (isCyrillic(c)) {
            qsizetype end = i;
            while (end < text.size() && (isCyrillic(text.at(end)) || (text.at(end) == u'-' && end + 1 < text.size() &&
                                                                      isCyrillic(text.at(end + 1)))))
                ++end;
            const auto w = words.find(text.mid(i, end - i));
            if (w == words.end())
                return std::nullopt;
            out.push_back({w->second, w->first});
            i = end;
        } else {
            return std::nullopt;
        }
    }
    out.push_back({Tok::End, QString()});
    return out;
}

NodePtr make(Op op, NodePtr a, NodePtr b = nullptr)
{
    auto n = std::make_shared<Node>();
    n->op = op;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
}

class Parser {
public:
    explicit Parser(std::vector<Token> t) : t_(std::move(t)) {}

    NodePtr formula()
    {
        NodePtr n = arrows();
        return n && peek() == Tok::End ? n : nullptr;
    }

private:
    Tok peek() const { return t_[pos_].kind; }

    // One level of left-associative operators: operands from next, joined by any of ops.
    NodePtr level(NodePtr (Parser::*next)(), std::initializer_list<std::pair<Tok, Op>> ops)
    {
        NodePtr l = (this->*next)();
        for (;;) {
            const auto op = std::find_if(ops.begin(), ops.end(), [&](const auto &o) { return o.first == peek(); });
            if (!l || op == ops.end())
                return l;
            ++pos_;
            NodePtr r = (this->*next)();
            l = r ? make(op->second, l, r) : nullptr;
        }
    }

    NodePtr arrows() { return level(&Parser::sums, {{Tok::Imp, Op::Imp}, {Tok::Eq, Op::Eq}}); }
    NodePtr sums()
    {
        return level(&Parser::disjunction, {{Tok::Xor, Op::Xor}, {Tok::Nand, Op::Nand}, {Tok::Nor, Op::Nor}});
    }
    NodePtr disjunction() { return level(&Parser::product, {{Tok::Or, Op::Or}}); }

    // A product is written with ∧ or И, or by putting factors side by side (xy, x(y ⊕ z)).
    NodePtr product()
    {
        NodePtr l = unary();
        while (l && (peek() == Tok::And || peek() == Tok::Var || peek() == Tok::Open)) {
            if (peek() == Tok::And)
                ++pos_;
            NodePtr r = unary();
            l = r ? make(Op::And, l, r) : nullptr;
        }
        return l;
    }

    NodePtr unary()
    {
        if (peek() == Tok::Not) {
            ++pos_;
            NodePtr a = unary();
            return a ? make(Op::Not, a) : nullptr;
        }
        const Token &t = t_[pos_];
        if (t.kind == Tok::Var || t.kind == Tok::Const) {
            ++pos_;
            auto n = std::make_shared<Node>();
            n->op = t.kind == Tok::Var ? Op::Var : Op::Const;
            n->name = t.text;
            n->constant = t.text == QStringLiteral("1");
            return n;
        }
        if (t.kind == Tok::Open) {
            ++pos_;
            NodePtr inner = arrows();
            if (!inner || peek() != Tok::Close)
                return nullptr;
            ++pos_;
            return inner;
        }
        return nullptr;
    }

    std::vector<Token> t_;
    std::size_t pos_ = 0;
};

bool eval(const Node &n, const std::map<QString, bool> &values)
{
    switch (n.op) {
    case Op::Var:
        return values.at(n.name);
    case Op::Const:
        return n.constant;
    case Op::Not:
        return !eval(*n.a, values);
    default:
        break;
    }
    const bool a = eval(*n.a, values);
    const bool b = eval(*n.b, values);
    switch (n.op) {
    case Op::And:
        return a && b;
    case Op::Or:
        return a || b;
    case Op::Xor:
        return a != b;
    case Op::Nand:
        return !(a && b);
    case Op::Nor:
        return !(a || b);
    case Op::Imp:
        return !a || b;
    case Op::Eq:
        return a == b;
    default:
        return false;
    }
}

void collect(const Node &n, QSet<QString> &names)
{
    if (n.op == Op::Var)
        names.insert(n.name);
    if (n.a)
        collect(*n.a, names);
    if (n.b)
        collect(*n.b, names);
}

}  // namespace

std::optional<Formula> Formula::parse(const QString &text)
{
    auto t = tokens(text);
    if (!t)
        return std::nullopt;
    NodePtr root = Parser(std::move(*t)).formula();
    if (!root)
        return std::nullopt;
    Formula f;
    f.root_ = root;
    return f;
}

bool Formula::value(const std::map<QString, bool> &values) const { return eval(*root_, values); }

QStringList Formula::variables() const
{
    QSet<QString> names;
    collect(*root_, names);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

std::uint32_t Formula::table(const QStringList &vars) const
{
    std::uint32_t bits = 0;
    for (unsigned i = 0; i < (1u << vars.size()); ++i) {
        if (value(setOf(vars, i)))
            bits |= 1u << i;
    }
    return bits;
}

std::map<QString, bool> setOf(const QStringList &vars, unsigned i)
{
    std::map<QString, bool> values;
    for (qsizetype k = 0; k < vars.size(); ++k)
        values[vars.at(k)] = ((i >> (vars.size() - 1 - k)) & 1u) != 0;
    return values;
}

}  // namespace material
