#pragma once

#include <cstdint>

// What the rules ask and hear back, without a window: a question is a code of a
// window's message catalogue (messages:: shows it), its answer Yes or No.
namespace rules {

using MessageCode = std::uint8_t;

// A question's answer: Yes for the Yes button, No for every other way of closing the box.
enum class Answer { Yes, No };

// The codes of the tasks window's catalogue (tasksMessage).
namespace tasks_code {
inline constexpr MessageCode LeaveTask = 2;   // "Да премина ли към друга задача?"
inline constexpr MessageCode HarderTask = 3;  // the task is above level 1: go on?
}  // namespace tasks_code

}  // namespace rules
