# Fills the version and the address into a translated manual page, as
# configure_file does for the English one.
# cmake -DIN=... -DOUT=... -DPROJECT_VERSION=... -DBROVIK_FOOTER_ADDRESS=... -P ConfigureManPage.cmake
configure_file(${IN} ${OUT} @ONLY)
