#include "AchadosDoDia.h"

#include "Recordset.h"

bool AchadosDoDia::relatar(db::Recordset& linhas, QString& Ds_Resultado, const QString& separador,
                           const std::function<QString(const db::Recordset&)>& entrada)
{
    bool nada = true;
    for (; !linhas.Eof(); linhas.MoveNext()) {
        if (!Ds_Resultado.isEmpty())
            Ds_Resultado += separador;
        Ds_Resultado += entrada(linhas);
        nada = false;
    }
    return nada;
}
