#include "Coluna.h"

QString Coluna::ddl(db::Motor motor) const
{
    QString texto = nome + QLatin1Char(' ') + tipo.ddl(motor);
    if (!anulavel) texto += QLatin1String(" NOT NULL");
    if (!padrao.isEmpty()) texto += QLatin1String(" DEFAULT ") + padrao;
    return texto;
}

db::InfoColuna Coluna::info() const
{
    return {nome, tipo.tipoVariant(), tipo.tipoAdo(), tipo.largura, anulavel};
}
