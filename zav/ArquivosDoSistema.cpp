/*
 * Pairs each file on disk with the VOSistema setting that keeps its digest, and fills those
 * settings a whole group at a time. The pairing uses pointers to members, so one loop serves both
 * lists.
 */
#include "ArquivosDoSistema.h"

#include "Criptografia.h"
#include "VOSistema.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

QString caminhoDe(const QString& pasta, const ArquivosDoSistema::Arquivo& arquivo)
{
    return QDir(pasta).filePath(QLatin1String(arquivo.nomeLocal));
}

}  // namespace

// Built on the first call and shared by reference afterwards.
const std::vector<ArquivosDoSistema::Arquivo>& ArquivosDoSistema::programas()
{
    static const std::vector<Arquivo> lista = {
        {"\\Hidrax.exe", "Hidrax", &VOSistema::Ds_MD5Hidrax},
        {"\\ZAV.exe", "ZAV", &VOSistema::Ds_Md5PAFECF},
        {"\\Varnelo.exe", "Varnelo", &VOSistema::Ds_MD5Varnelo},
    };
    return lista;
}

const std::vector<ArquivosDoSistema::Arquivo>& ArquivosDoSistema::bibliotecas()
{
    static const std::vector<Arquivo> lista = {
        {"\\Melvane.dll", "libMelvane.so", &VOSistema::Ds_MD5BODll},
        {"\\Olvesk.dll", "libOlvesk.so", &VOSistema::Ds_MD5BPDll},
        {"\\Quintor.dll", "libQuintor.so", &VOSistema::Ds_MD5DALDll},
        {"\\Tessaro.dll", "libTessaro.so", &VOSistema::Ds_MD5RLDll},
        {"\\Cambrel.dll", "libCambrel.so", &VOSistema::Ds_MD5VODll},
    };
    return lista;
}

bool ArquivosDoSistema::digerir(const std::vector<Arquivo>& grupo, const QString& pasta, VOSistema& vo)
{
    // All files are checked before any digest is taken, so a missing one leaves the settings as
    // they were. An empty group passes and gives true.
    const bool todos = std::all_of(grupo.begin(), grupo.end(),
                                   [&](const Arquivo& a) { return QFileInfo(caminhoDe(pasta, a)).isFile(); });
    if (!todos)
        return false;
    // The member pointer is read from the entry first, then applied to vo.
    for (const Arquivo& a : grupo)
        vo.*a.digest = Criptografia::ObterMd5deArquivo(caminhoDe(pasta, a));
    return true;
}
