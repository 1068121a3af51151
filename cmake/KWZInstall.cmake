# What "cmake --install" puts under the prefix: the platform library and the four
# deliverable libraries in lib/, the headers a host builds against in include/kwzdrask/,
# the editor in bin/ with its desktop entry and icon, the installation's settings in
# etc/ (the platform looks for <lib>/../etc/kwzdrask.conf) and the editor's database
# schema in share/kwzdrask/ (the editor looks beside bin/).
#
# The target kwz_deliverables builds everything installed here, so that "cmake --install"
# finds every file after the run script (which builds it) as after a whole build.
add_custom_target(kwz_deliverables)
foreach(library kwz_platform KWZUtilities KWZ_DraskSpecialCalc KWZ_DraskPrereqChk KWZ_DraskPossessChk)
  if(TARGET ${library})
    install(TARGETS ${library} LIBRARY DESTINATION lib)
    add_dependencies(kwz_deliverables ${library})
  endif()
endforeach()

# The host's headers: the platform, the shared codes, the utilities, the database access
# and the model (a host builds the characters the rules change), and the rules' exports.
foreach(dir platform/include include utilities/include database/include model/include
            speccalc/include prereq/include possess/include)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/ DESTINATION include/kwzdrask FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/config/kwzdrask.conf DESTINATION etc)

if(TARGET kwzdrask-editor)
  install(TARGETS kwzdrask-editor RUNTIME DESTINATION bin)
  add_dependencies(kwz_deliverables kwzdrask-editor)
  install(FILES ${CMAKE_SOURCE_DIR}/editor/schema/userdefined.sql DESTINATION share/kwzdrask)
  install(FILES ${CMAKE_SOURCE_DIR}/editor/resources/kwzdrask-editor.desktop DESTINATION share/applications)
  install(FILES ${CMAKE_BINARY_DIR}/editor/images/kwzdrask-editor.png DESTINATION share/icons/hicolor/32x32/apps)
endif()
