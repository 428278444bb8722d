# The game finds its assets from where its executable is, so the prefix can be anywhere.
install(TARGETS lan-lounge DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/ DESTINATION share/lan-lounge)
install(FILES assets/lan-lounge.desktop DESTINATION share/applications)
install(FILES assets/lan-lounge.svg DESTINATION share/icons/hicolor/scalable/apps)
