#pragma once

class QWidget;

namespace toolkit {

// Shows a working window maximised. It is first given the screen's whole
// working area, so it fills the screen even where no window manager maximises it.
void showMaximisedFillingScreen(QWidget *window);

}  // namespace toolkit
