#pragma once

#include <QString>
#include <vector>

class VOSistema;

// The eight files a station receives, named as the fiscal rules know them
// ("\ZAV.exe", "\Melvane.dll") and as they are built here, each with the
// setting that keeps its digest.
class ArquivosDoSistema {
public:
    struct Arquivo {
        const char* nomeOriginal;
        const char* nomeLocal;
        QString VOSistema::*digest;
    };

    // The three programs, then the five libraries, in the order they are looked for.
    static const std::vector<Arquivo>& programas();
    static const std::vector<Arquivo>& bibliotecas();

    // When every file of the group is in the folder, puts each one's digest
    // in its setting and gives true; otherwise touches nothing.
    static bool digerir(const std::vector<Arquivo>& grupo, const QString& pasta, VOSistema& vo);
};
