#pragma once

#include "RegistrosDeEstoqueENotas.h"
#include "RegistrosDoECF.h"

// The record lines of the state fiscal files, as the export processes call
// them: one object with both families of builders over one system record.
// Each builder appends its lines to the caller's text (or, where its comment
// says so, replaces the text), joined by CR LF with none after the last, and
// adds each line to the caller's count (32 bits, so a busy month never
// overflows it); it answers true or raises, its own refusals as 0x80040660.
// Every failure closes the connection bracket under "<Classe>.<membro>" and
// is raised again with " -> DALExportacaoFiscoEstadual.<membro>" appended.
//
// Each query runs inside its own bracket on the shared connection, read into
// a detached static set, so the connection is free while lines are built.
class DALExportacaoFiscoEstadual : public RegistrosDoECF, public RegistrosDeEstoqueENotas {};
