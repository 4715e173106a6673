#include "RegistroAbastecimentoIMS02.h"

#include "CamposDeRegistro.h"
#include "Data.h"
#include "QuadrosIMS02.h"

namespace {

constexpr int Tamanho = 34;

// Day "00" is the reading day at midnight.
QDateTime termino(QStringView ddhhnn, const QDateTime& agora, QStringList& falhas)
{
    bool numerica = false;
    const int digitos = ddhhnn.toInt(&numerica);
    const int dia = ddhhnn.mid(0, 2).toInt();
    const int hora = ddhhnn.mid(2, 2).toInt();
    const int minuto = ddhhnn.mid(4, 2).toInt();
    if (!numerica || digitos < 0 || hora > 23 || minuto > 59) {
        falhas << QStringLiteral("data");
        return agora;
    }
    if (dia == 0)
        return Data::civil(agora.date());
    return CamposDeRegistro::terminoDoDia(agora, dia, hora, minuto);
}

}  // namespace

RegistroAbastecimentoIMS02 RegistroAbastecimentoIMS02::decodificar(const QString& resposta, const QDateTime& agora)
{
    RegistroAbastecimentoIMS02 r;
    const QStringView t(resposta);
    r.integro = resposta.size() == Tamanho && QuadrosIMS02::calcularCheck(t.mid(1, 30)) == t.mid(31, 2);
    if (!r.integro)
        return r;

    bool volumeNumerico = false;
    r.centesimosDeLitro = t.mid(7, 6).toLongLong(&volumeNumerico);
    if (!volumeNumerico || r.centesimosDeLitro < 0) {
        r.falhas << QStringLiteral("volume");
        r.centesimosDeLitro = 0;
    }
    r.Qt_TempoSegundos = CamposDeRegistro::hexadecimalCom16Bits(t.mid(19, 4));
    r.De_EnderecoLogicoBico = resposta.mid(23, 2);
    r.Dt_Termino = termino(t.mid(25, 6), agora, r.falhas);
    return r;
}
