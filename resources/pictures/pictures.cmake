# The program's own pictures (rendered from the SVG drawings here by
# render-pictures.py). A "RENDITION" holds another pixel size of the PICTURE
# with the same id: the window icon's small sizes, and the "@2x" pictures
# that the Qt windows show on every screen scaled by more than one.
list(APPEND TRELVOK_RESOURCE_ENTRIES
  PICTURE 201 ${CMAKE_CURRENT_LIST_DIR}/icon.png
  PICTURE 202 ${CMAKE_CURRENT_LIST_DIR}/speaker-on.png
  PICTURE 203 ${CMAKE_CURRENT_LIST_DIR}/speaker-off.png
  PICTURE 204 ${CMAKE_CURRENT_LIST_DIR}/emblem.png
  PICTURE 205 ${CMAKE_CURRENT_LIST_DIR}/gear-normal.png
  PICTURE 206 ${CMAKE_CURRENT_LIST_DIR}/gear-hover.png
  PICTURE 207 ${CMAKE_CURRENT_LIST_DIR}/other.png
  PICTURE 209 ${CMAKE_CURRENT_LIST_DIR}/check-off.png
  PICTURE 210 ${CMAKE_CURRENT_LIST_DIR}/check-on.png
  PICTURE 211 ${CMAKE_CURRENT_LIST_DIR}/go.png
  PICTURE 212 ${CMAKE_CURRENT_LIST_DIR}/refresh.png
  RENDITION 201 ${CMAKE_CURRENT_LIST_DIR}/icon-16.png
  RENDITION 201 ${CMAKE_CURRENT_LIST_DIR}/icon-32.png
  RENDITION 201 ${CMAKE_CURRENT_LIST_DIR}/icon-64.png
  RENDITION 201 ${CMAKE_CURRENT_LIST_DIR}/icon@2x.png
  RENDITION 202 ${CMAKE_CURRENT_LIST_DIR}/speaker-on@2x.png
  RENDITION 203 ${CMAKE_CURRENT_LIST_DIR}/speaker-off@2x.png
  RENDITION 204 ${CMAKE_CURRENT_LIST_DIR}/emblem@2x.png
  RENDITION 205 ${CMAKE_CURRENT_LIST_DIR}/gear-normal@2x.png
  RENDITION 206 ${CMAKE_CURRENT_LIST_DIR}/gear-hover@2x.png
  RENDITION 207 ${CMAKE_CURRENT_LIST_DIR}/other@2x.png
  RENDITION 209 ${CMAKE_CURRENT_LIST_DIR}/check-off@2x.png
  RENDITION 210 ${CMAKE_CURRENT_LIST_DIR}/check-on@2x.png
  RENDITION 211 ${CMAKE_CURRENT_LIST_DIR}/go@2x.png
  RENDITION 212 ${CMAKE_CURRENT_LIST_DIR}/refresh@2x.png)
