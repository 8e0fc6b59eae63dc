#pragma once
// The MD5 digest of each catalogue as the build made it, by file name
// ("brovik_de.qm"). Qt reads a catalogue without checking it, and one that is
// damaged or from elsewhere can crash the lookup of a text.
#include <QByteArray>
#include <QHash>
#include <QString>

QHash<QString, QByteArray> BuiltCatalogueDigests();
