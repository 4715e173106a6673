#pragma once

#include <QString>
#include <cstdint>

class VOSistema;

// What tells the two outside card managers apart: their folders under drive
// C, program, log, settings, error numbers and texts. The exchange itself is
// the same for both (ClienteDeCartao).
struct PerfilDoGerenciador {
    const char* classe;          // "BOTEF"
    QString sufixo;              // of the private routines: "GerarSolicitacao" + "TEF"
    QString pasta;               // "\TEF_DIAL", under drive C
    QString programa;            // "\tef_dial\tef_dial.exe"
    QString arquivoLog;          // in the program folder
    QString nomeAtivacao;        // "O TEF TEF" in the activation failure
    bool linhaDeTeste;           // "777-777 = Teste Redecard" before the end line
    int32_t erroTemporario;      // the temporary request file vanished
    int32_t erroLeitura;         // reading, writing, copying, identification
    int32_t erroSemArquivo;      // a wait passed its limit
    int32_t erroApagar;          // a file not deleted
    int32_t textoApagar;         // whose table text opens erroApagar's description
    int32_t erroInativo;         // status wait, messages or voucher failed
    int32_t erroSolicitacao;     // the request not built
    int32_t erroAtivo;           // the activity check failed
    QString tituloInativo;
    QString nomeGerenciador;     // in the operator's wait question
    // The TEF client ends the running transaction and the connection when an
    // operation fails; the TecBan client leaves them.
    bool encerraTransacaoNoErro;
    uint8_t (*vias)(const VOSistema&);
    bool (*gravarLog)(const VOSistema&);

    static const PerfilDoGerenciador& tef();
    static const PerfilDoGerenciador& tecBan();
};
