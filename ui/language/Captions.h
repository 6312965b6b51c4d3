#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace pellix {

// The captions of a window's controls, written in Chinese under the window's
// translation context: each is set now, and again at every change of language.
// A group box gets its title, any other control its text.
class Captions : public QObject
{
public:
    using Caption = std::pair<QWidget*, const char*>;
    Captions(QObject* owner, const char* context, std::initializer_list<Caption> captions);

private:
    void Apply();

    const char* context;
    std::vector<Caption> captions;
};

} // namespace pellix
