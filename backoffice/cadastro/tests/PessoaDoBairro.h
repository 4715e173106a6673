#pragma once

#include <QString>
#include <cstdint>

namespace teste {

// Person 60 "MARIA DO BAIRRO", a natural person of the CPF 111.444.777-35,
// of district 5 with no street and no billing address, in no role: the
// supplier and customer screens' tests keep district 5 in city 10 of
// state 1 (MINAS GERAIS, BELO HORIZONTE).
struct PessoaDoBairro {
    static constexpr int32_t Codigo = 60;
    static inline const char* const Nome = "MARIA DO BAIRRO";
    static inline const char* const Digitos = "11144477735";

    static QString inclusao()
    {
        return QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Bairro) "
                              "VALUES (60, 'MARIA DO BAIRRO', 1, '111.444.777-35', 5)");
    }
    // Her row's street and district as stored, read as the street's code
    // times 100 plus the district's, -1 for either missing; "Cob" for the
    // billing address.
    static QString endereco(const char* sufixo = "")
    {
        return QStringLiteral("SELECT COALESCE(Cd_Logradouro%1, -1) * 100 + COALESCE(Cd_Bairro%1, -1) AS v "
                              "FROM Pessoa WHERE Cd_Pessoa = 60")
            .arg(QLatin1String(sufixo));
    }
};

}  // namespace teste
