# The program's own pictures (drawn by make-pictures.py).
list(APPEND TRELVOK_RESOURCE_ENTRIES
  PICTURE 201 ${CMAKE_CURRENT_LIST_DIR}/icon.png
  PICTURE 202 ${CMAKE_CURRENT_LIST_DIR}/speaker-on.png
  PICTURE 203 ${CMAKE_CURRENT_LIST_DIR}/speaker-off.png
  PICTURE 204 ${CMAKE_CURRENT_LIST_DIR}/emblem.png
  PICTURE 205 ${CMAKE_CURRENT_LIST_DIR}/gear-normal.png
  PICTURE 206 ${CMAKE_CURRENT_LIST_DIR}/gear-hover.png
  PICTURE 207 ${CMAKE_CURRENT_LIST_DIR}/other.png)
