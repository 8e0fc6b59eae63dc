# Writes the source of BuiltCatalogueDigests() from the catalogues built.
# cmake -DCATALOGUES=<.qm;...> -DOUTPUT=<.cpp> -P WriteDigests.cmake
set(entries "")
foreach(catalogue IN LISTS CATALOGUES)
  file(MD5 ${catalogue} digest)
  get_filename_component(name ${catalogue} NAME)
  string(APPEND entries "      {QStringLiteral(\"${name}\"), QByteArray::fromHex(\"${digest}\")},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by WriteDigests.cmake from the catalogues of this build.
#include \"CatalogueDigests.h\"

QHash<QString, QByteArray> BuiltCatalogueDigests() {
  return {
${entries}  };
}
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
