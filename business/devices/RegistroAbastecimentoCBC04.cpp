#include "RegistroAbastecimentoCBC04.h"

#include "CamposDeRegistro.h"
#include "QuadrosCBC04.h"

#include <algorithm>

namespace {

using namespace CamposDeRegistro;

// Amount and volume divisors by the code in position 19; 0 leaves them unset.
std::pair<int, int> divisoresDeValorEVolume(QChar codigo)
{
    switch (codigo.unicode()) {
    case 'A': return {100, 100};
    case 'E': return {100, 1000};
    case 'F': return {1000, 1000};
    case '5': return {10, 10};
    case 'B': return {1000, 100};
    default: return {0, 0};
    }
}

int divisorDoPreco(QChar codigo)
{
    switch (codigo.unicode()) {
    case '1': return 10000;
    case '2': return 100;
    case '3': return 1000;
    default: return 0;
    }
}

bool soDigitos(QStringView campo)
{
    return std::all_of(campo.begin(), campo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Currency dividido(int64_t n, int divisor)
{
    return Currency::deUnidades(n * (Currency::Escala / divisor));
}

}  // namespace

RegistroAbastecimentoCBC04 RegistroAbastecimentoCBC04::decodificar(const QString& resposta, const QDateTime& agora,
                                                                  bool conferir)
{
    RegistroAbastecimentoCBC04 r;
    const QStringView t(resposta);
    r.integro = resposta.size() == 52 && t.mid(47, 2) == u"00"
                && QuadrosCBC04::calcularCheck(resposta, 2, 48) == t.mid(49, 2);
    if (!r.integro && (conferir || resposta.size() != 52))
        return r;

    // A sign or a blank among the litres is no fill the box measured: read as
    // one, it would take the nozzle's totaliser back.
    if (!soDigitos(t.mid(7, 6))) {
        r.integro = false;
        r.falhas << QStringLiteral("volume");
        if (conferir)
            return r;
    }
    const auto [divisorValor, divisorVolume] = divisoresDeValorEVolume(t[18]);
    if (divisorVolume)
        r.Qt_LitrosAutomacao = static_cast<double>(digitosIniciais(t.mid(7, 6))) / divisorVolume;
    const int divisorPreco = divisorDoPreco(t[17]);
    if (divisorPreco)
        r.Vl_Preco = dividido(digitosIniciais(t.mid(13, 4)), divisorPreco);
    // Digits only: a sign or a blank there is no amount the box measured, and
    // a negative one would take the nozzle's totaliser back.
    const QStringView digitosDoValor = t.mid(1, 6);
    const int64_t valor = digitosIniciais(digitosDoValor);
    if (!soDigitos(digitosDoValor)) {
        r.falhas << QStringLiteral("valor");
        // A real fill whose amount the box garbled: priced as the box
        // measured it, so it is still sold.
        if (divisorVolume && divisorPreco)
            r.Vl_Total = r.Vl_Preco * r.Qt_LitrosAutomacao;
    } else if (divisorValor) {
        r.Vl_Total = dividido(valor, divisorValor);
    }
    r.Qt_TempoSegundos = hexadecimalCom16Bits(t.mid(19, 4));
    r.De_EnderecoLogicoBico = resposta.mid(23, 2);

    bool dataNumerica = false;
    const int ddhhnn = t.mid(25, 6).toInt(&dataNumerica);
    const int hora = t.mid(27, 2).toInt();
    const int minuto = t.mid(29, 2).toInt();
    r.Dt_Termino = agora;
    if (dataNumerica && ddhhnn > 0) {
        if (hora > 23 || minuto > 59)
            r.falhas << QStringLiteral("data");
        else
            r.Dt_Termino = terminoDoDia(agora, t.mid(25, 2).toInt(), hora, minuto);
    }
    r.No_Contador = static_cast<int16_t>(digitosIniciais(t.mid(33, 4)));
    r.encerranteDaCaixa = static_cast<double>(digitosIniciais(t.mid(37, 10))) / 100.0;
    return r;
}
