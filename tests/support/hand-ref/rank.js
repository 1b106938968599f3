'use strict'
// Ranks poker hands with an independent evaluator (the npm package phe).
//
//   node rank.js <hands> <ranks>            one strength per hand, smaller is stronger
//   node rank.js <hands> - --time <rounds>  evaluations per second over the hands
//
// <hands> holds one hand per line: 5 to 7 card codes (rank * 4 + suit, the
// ranks 0 to 12 from deuce to ace) separated by blanks.
const fs = require('fs')
const { evaluateCardCodes } = require('phe')

const [input, output, mode, rounds] = process.argv.slice(2)
const hands = fs.readFileSync(input, 'utf8')
  .split('\n')
  .filter((line) => line.length > 0)
  .map((line) => line.split(' ').map(Number))

if (output !== '-') {
  fs.writeFileSync(output, hands.map((hand) => evaluateCardCodes(hand)).join('\n') + '\n')
}

if (mode === '--time') {
  const count = Number(rounds) || 5
  let sink = 0
  const start = process.hrtime.bigint()
  for (let round = 0; round < count; round++) {
    for (const hand of hands) sink += evaluateCardCodes(hand)
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9
  console.log(`evaluations-per-second ${(hands.length * count) / seconds} checksum ${sink}`)
}
