#include "toolkit/message_box.h"

#include <QAbstractButton>

namespace toolkit {
namespace {
std::shared_ptr<MessageBoxService> &currentService()
{
    static std::shared_ptr<MessageBoxService> service = std::make_shared<QtMessageBoxService>();
    return service;
}
}  // namespace

QMessageBox::StandardButton QtMessageBoxService::show(QWidget *parent, const MessageBoxRequest &request)
{
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setDefaultButton(request.defaultButton);
    for (auto caption = request.buttonTexts.cbegin(); caption != request.buttonTexts.cend(); ++caption) {
        if (QAbstractButton *button = box.button(caption.key()))
            button->setText(caption.value());
    }
    box.setAccessibleName(request.title);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == nullptr)
        return QMessageBox::NoButton;
    const QMessageBox::StandardButton pressed = box.standardButton(clicked);
    return pressed;
}

QMessageBox::StandardButton ScriptedMessageBoxService::show(QWidget *, const MessageBoxRequest &request)
{
    shown_.push_back(request);
    if (answers_.empty())
        return QMessageBox::NoButton;
    const QMessageBox::StandardButton answer = answers_.front();
    answers_.pop_front();
    return answer;
}

MessageBoxService &messageBoxes() { return *currentService(); }

void setMessageBoxService(std::shared_ptr<MessageBoxService> service)
{
    currentService() = service ? std::move(service) : std::make_shared<QtMessageBoxService>();
}

ScopedScriptedMessageBoxes::ScopedScriptedMessageBoxes() : service_(std::make_shared<ScriptedMessageBoxService>())
{
    setMessageBoxService(service_);
}

ScopedScriptedMessageBoxes::~ScopedScriptedMessageBoxes() { setMessageBoxService(nullptr); }

}  // namespace toolkit
