/*
 * Maps each set of message-box buttons to the answers its buttons give, from the left, so that a
 * button's position can be turned into the answer it stands for.
 */
#include "ui/platform.h"

namespace ui {

std::vector<MessageAnswer> answersOf(MessageButtons buttons) {
    using A = MessageAnswer;
    switch (buttons) {
        case MessageButtons::Ok:
            return {A::Ok};
        case MessageButtons::OkCancel:
            return {A::Ok, A::Cancel};
        case MessageButtons::AbortRetryIgnore:
            return {A::Abort, A::Retry, A::Ignore};
        case MessageButtons::YesNoCancel:
            return {A::Yes, A::No, A::Cancel};
        case MessageButtons::YesNo:
            return {A::Yes, A::No};
        case MessageButtons::RetryCancel:
            return {A::Retry, A::Cancel};
    }
    // Reached only for a value outside the enum's named cases, which is answered as a lone OK
    // button.
    return {A::Ok};
}

}  // namespace ui
