#include "StatusBombasCBC04.h"

#include "CamposDeRegistro.h"

namespace {

using CamposDeRegistro::endereco;
using CamposDeRegistro::hexadecimalInicial;

constexpr int PrimeiraBomba = 0x04;
constexpr int UltimaBomba = 0x23;

}  // namespace

namespace StatusBombasCBC04 {

Atualizacoes doStatus(const QString& resposta, const QString& anterior)
{
    Atualizacoes atualizacoes;
    if (resposta == anterior)
        return atualizacoes;
    for (int bico = 0; bico < 4; ++bico) {
        for (int bomba = PrimeiraBomba; bomba <= UltimaBomba; ++bomba) {
            const int i = bomba - 2;  // position bomba - 1, counted from 1
            const QChar letra = resposta.at(i);
            if (i >= anterior.size() || anterior.at(i) != letra)
                atualizacoes.append({endereco(bomba + 0x40 * bico), QString(letra)});
        }
    }
    return atualizacoes;
}

Atualizacoes dosBicosListados(const QString& resposta)
{
    Atualizacoes atualizacoes;
    if (resposta.isEmpty() || resposta == QLatin1String("(0)"))
        return atualizacoes;
    const QStringView registros = QStringView(resposta).mid(1, resposta.size() - 2);
    for (qsizetype inicio = 0; inicio < registros.size(); inicio += 8) {
        const int listado = hexadecimalInicial(registros.mid(inicio, 2));
        const int bomba = listado & 0x3F;
        if (bomba < PrimeiraBomba || bomba > UltimaBomba)
            continue;
        for (int bico = 0; bico < 4; ++bico) {
            const int outro = bomba + 0x40 * bico;
            if (outro != listado)
                atualizacoes.append({endereco(outro), QStringLiteral("B")});
        }
    }
    return atualizacoes;
}

}  // namespace StatusBombasCBC04
