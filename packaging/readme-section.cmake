# Copies one section of the README ("## HEADING" up to the next "## ") into a file of its
# own, so the guide the package installs is the README's text, never a second copy.
#   cmake -DREADME=README.md -DHEADING="In a computer room" -DOUTPUT=computer-room.md -P readme-section.cmake
file(READ "${README}" text)
string(FIND "${text}" "\n## ${HEADING}\n" start)
if(start LESS 0)
  message(FATAL_ERROR "${README} has no section \"## ${HEADING}\"")
endif()
math(EXPR start "${start} + 4")
string(SUBSTRING "${text}" ${start} -1 section)
string(FIND "${section}" "\n## " next)
if(next GREATER_EQUAL 0)
  string(SUBSTRING "${section}" 0 ${next} section)
endif()
string(STRIP "${section}" section)
file(WRITE "${OUTPUT}" "# Булеви функции. Базис: ${section}\n")
