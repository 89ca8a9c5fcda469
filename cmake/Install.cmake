# The game looks for its assets in ../share/dishcart, seen from the executable.
install(TARGETS dishcart dishcart-admin DESTINATION bin)
install(DIRECTORY ${DISHCART_ASSETS}/ DESTINATION share/dishcart)
install(FILES ${DISHCART_ASSETS}/res/image/app_icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME dishcart.png)

# Written at install time, when the prefix is known.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/dishcart.desktop.in\" \"${PROJECT_BINARY_DIR}/dishcart.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/dishcart.desktop DESTINATION share/applications)
