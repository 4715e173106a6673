#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

class Currency;

// Where one bank's cheque form takes each field: millimetres from its
// top-left corner, widths in characters of the printer's font.
struct PosicoesDoCheque {
    int16_t Qt_DistanciaTopoValor = 0;
    int16_t Qt_DistanciaEsquerdaValor = 0;
    int16_t Qt_CaracteresValor = 0;
    int16_t Qt_DistanciaTopoExtenso1 = 0;
    int16_t Qt_DistanciaEsquerdaExtenso1 = 0;
    int16_t Qt_CaracteresExtenso1 = 0;
    int16_t Qt_DistanciaTopoExtenso2 = 0;
    int16_t Qt_DistanciaEsquerdaExtenso2 = 0;
    int16_t Qt_CaracteresExtenso2 = 0;
    int16_t Qt_DistanciaTopoFavorecido = 0;
    int16_t Qt_DistanciaEsquerdaFavorecido = 0;
    int16_t Qt_CaracteresFavorecido = 0;
    int16_t Qt_DistanciaTopoData = 0;
    int16_t Qt_DistanciaEsquerdaLocalidade = 0;
    int16_t Qt_DistanciaEsquerdaDiaMes = 0;
    int16_t Qt_DistanciaEsquerdaExtensoMes = 0;
    int16_t Qt_DistanciaEsquerdaAno = 0;
};

// A bank's pre-printed cheque filled in on the cheque printer: the value,
// the amount in words over two lines, the payee, the place and the date.
// No program of the station calls it; it serves callers outside.
class RLCheque : public RelatorioBase {
public:
    RLCheque();

    bool ImprimirCheque(const PosicoesDoCheque& posicoes, const Currency& Vl_Cheque, const QString& Nm_Favorecido,
                        const QString& Nm_Localidade, const QDateTime& Dt_Cheque) const;
    // With the positions stored for the bank and the user company's city.
    bool ImprimirCheque2(int16_t Cd_Banco, const Currency& Vl_Cheque, const QString& Nm_Favorecido,
                         const QDateTime& Dt_Cheque) const;

    // The two amount lines for the words, the first of `primeira`
    // characters at most, the second filled or cut to `segunda`.
    static std::pair<QString, QString> linhasDoExtenso(const QString& extenso, int primeira, int segunda);
};
