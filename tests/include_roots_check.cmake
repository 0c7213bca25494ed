# cmake -DCXX=<compiler> -DINCLUDES=<dir|dir...> -DOWN=<header> -DABOVE=<header|header...>
#       -DWORK=<folder> -P include_roots_check.cmake
# With a library's include folders (its own root and those of the libraries it links), the
# compiler must find the library's own header OWN, so the folders are right, and must not
# find any header of ABOVE, which belong to libraries above it. Preprocessing decides it.
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
string(REPLACE "|" ";" ABOVE "${ABOVE}")
# The system folder is searched anyway, and naming it with -I would upset #include_next.
list(REMOVE_ITEM INCLUDES /usr/include)
set(flags -std=c++20 -E -o /dev/null)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY "${WORK}")

function(preprocess header result output)
  string(MAKE_C_IDENTIFIER "${header}" name)
  file(WRITE "${WORK}/${name}.cpp" "#include \"${header}\"\n")
  execute_process(COMMAND "${CXX}" ${flags} "${WORK}/${name}.cpp" RESULT_VARIABLE code ERROR_VARIABLE errors
                  WORKING_DIRECTORY "${WORK}")
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${errors}" PARENT_SCOPE)
endfunction()

preprocess("${OWN}" code errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the library's own ${OWN} does not compile with its include folders:\n${errors}")
endif()
foreach(header IN LISTS ABOVE)
  preprocess("${header}" code errors)
  if(code EQUAL 0)
    message(FATAL_ERROR "${header} is found through the include folders ${INCLUDES}; it belongs to a library above")
  endif()
  # gcc says "No such file or directory", clang "file not found": the header itself, nothing else.
  if(NOT errors MATCHES "${header}: No such file|'${header}' file not found")
    message(FATAL_ERROR "${header} failed for another reason than not being found:\n${errors}")
  endif()
  message(STATUS "${header}: not found, as it must not be")
endforeach()
