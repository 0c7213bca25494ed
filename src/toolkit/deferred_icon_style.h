#pragma once

#include <QProxyStyle>

namespace toolkit {

// The platform's style, except that the menu bar's extension arrow (shown only when
// the menu does not fit) is read from its image files when first drawn, not when the
// menu bar is made: every window with a menu would otherwise decode it at start-up.
class DeferredIconStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

}  // namespace toolkit
