#include "CidadeDoEndereco.h"

QString CidadeDoEndereco::juncoes(const char* p, const char* coluna, const char* sufixo, const char* juncao,
                                  Origem origem)
{
    const bool rua = origem == Origem::Logradouro;
    const QString tabela = rua ? QStringLiteral("Logradouro") : QStringLiteral("Bairro");
    const QString linha = (rua ? QStringLiteral("L") : QStringLiteral("B")) + QLatin1String(sufixo);
    return QStringLiteral("       %3 JOIN %4 %5 ON %5.Cd_%4 = %1.%6\r"
                          "       %3 JOIN Cidade C%2 ON C%2.Cd_Cidade = %5.Cd_Cidade\r"
                          "       %3 JOIN UF U%2 ON U%2.Cd_UF = C%2.Cd_UF\r")
        .arg(QLatin1String(p), QLatin1String(sufixo), QLatin1String(juncao), tabela, linha, QLatin1String(coluna));
}
